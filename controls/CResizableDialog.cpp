// CResizableDialog: not written yet.
