// CGroup: not written yet.
