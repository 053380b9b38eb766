#pragma once

#include <cstddef>

// How much of each kind of answer the app takes. What a server sends stays far below these; an answer beyond them
// is a failed exchange, for decoding it would hold the main thread and swell the app's memory for nothing.
namespace answerBound {

// The bytes of an answer that holds a code, a notice and a few values.
inline constexpr std::size_t smallBytes = 64 << 10;
// Of an answer that holds a list: news, a catalogue, other apps, reading records.
inline constexpr std::size_t listBytes = 1 << 20;

// The entries that a decoder keeps. Each news item and each other app brings a picture to fetch.
inline constexpr std::size_t mostNews = 100;
inline constexpr std::size_t mostApps = 100;
// Over all characters together.
inline constexpr std::size_t mostCatalogueEntries = 1000;

} // namespace answerBound
