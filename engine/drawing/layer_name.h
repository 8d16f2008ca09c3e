#pragma once
// The layer name written into every entity of a run. It reaches the file as a
// group value of its own line, in the drawing's code page, so it must hold no
// line break or other control character and only characters that code page has.

#include <stdexcept>
#include <string_view>

#include "engine/drawing/code_page.h"

// A layer name the drawing cannot carry; the message names the layer.
class LayerNameError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The longest layer name the host accepts, in characters.
inline constexpr std::size_t kMaxLayerNameUnits = 255;

// Throws LayerNameError for an empty name, a name longer than
// kMaxLayerNameUnits, a control character, or a character the code page
// cannot hold. Throws std::runtime_error for a code page this system lacks.
void CheckLayerName(std::u16string_view layer, const CodePage& codePage);
