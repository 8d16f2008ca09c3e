#pragma once
// The clipboard's contents copied out format by format and placed back, so
// that borrowing the clipboard loses nothing the user had copied.

#include "hostlink/desktop.h"

// Copies every format of the open clipboard whose data is global memory or an
// enhanced metafile. A bitmap is kept as the device-independent bitmap the
// system offers beside it (and makes a bitmap of again); palettes, owner-drawn
// and private handle formats are left out, as is any format whose owner does
// not render it.
ClipboardContents CopyClipboardContents();

// Places the saved formats on the open, emptied clipboard. Throws
// ClipboardError when one cannot be placed.
void PlaceClipboardContents(const ClipboardContents& contents);
