// CMyBtn: not written yet.
