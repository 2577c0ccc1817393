// CPictureEx: not written yet.
