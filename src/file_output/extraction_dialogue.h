// The extraction of readable text from any file.
#pragma once

namespace zeilwerk {

/// Asks for its options and its files. Under CONTEXT_BINARY_TO_ASCII it asks nothing: it converts
/// `sourceFileName` into `copyFileName` by a fixed rule and hands back CONTEXT_CONVERSION_DONE.
void ExtractReadableText();

}  // namespace zeilwerk
