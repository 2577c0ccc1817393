// CMyBitmapButton: not written yet.
