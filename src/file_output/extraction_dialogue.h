// The extraction of readable text from any file.
#pragma once

#include <functional>

namespace zeilwerk {

/// Asks for its options and its files. Under CONTEXT_BINARY_TO_ASCII it asks nothing: it converts
/// `sourceFileName` into `copyFileName` by a fixed rule and hands back CONTEXT_CONVERSION_DONE;
/// `beforeCopy` then comes once the source is open and before the copy is created.
void ExtractReadableText(const std::function<void()>& beforeCopy = {});

}  // namespace zeilwerk
