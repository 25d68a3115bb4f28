#pragma once

// An English text with its translator's comment, as QT_TRANSLATE_NOOP3 marks it; the test that
// names it translates it in its own context.
struct TranslatableText
{
    const char* source;
    const char* comment;
};
