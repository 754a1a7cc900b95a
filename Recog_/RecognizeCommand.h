#pragma once

#include "board/TranslatableText.h"

#include <iosfwd>
#include <string>

namespace lodrin {

// The editor's --recognize PICTURE without a window: reads the picture, finds its grid,
// recognises the level and prints it as XSB on out (0); a picture that cannot be read or
// shows no grid gives a message on err (1). Boxes and goals that differ in number are
// noticed on err, the level still printed. The tiles of the built-in and the drawn skin and
// of every skin file in skinsFolder (UTF-8; may be empty) serve as references. The messages
// go through `translate` into the language the program speaks; the level is XSB in any.
int RunRecognizeCommand(const std::string& path, const std::string& skinsFolder, std::ostream& out,
                        std::ostream& err, const TextTranslator& translate = {});

} // namespace lodrin
