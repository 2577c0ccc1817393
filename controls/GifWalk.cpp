// GifWalk: not written yet.
