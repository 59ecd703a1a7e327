#include "engine/render/sdl/pixel_loops.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUIB_WIDE_LOOPS 1
#include <immintrin.h>
#endif

namespace engine::pixel_loops {

#ifdef QUIB_WIDE_LOOPS
namespace {

constexpr int kWide = 8;  // pixels a step

// Four pixels' channels, widened to 16 bits, scaled by what the widened `from` leaves of them,
// rounded as the library rounds: x * a + 128, plus its high byte, over 256.
__attribute__((target("avx2"))) __m256i LeftOf(__m256i onto, __m256i from) {
  const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(from, 0xff), 0xff);
  const __m256i left = _mm256_xor_si256(alpha, _mm256_set1_epi16(0xff));
  return _mm256_mulhi_epu16(
      _mm256_adds_epu16(_mm256_mullo_epi16(onto, left), _mm256_set1_epi16(0x80)),
      _mm256_set1_epi16(0x101));
}

// `from` over `onto`: what it leaves of `onto`, with `from` added, saturated.
__attribute__((target("avx2"))) __m256i Over(__m256i from, __m256i onto) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = LeftOf(_mm256_unpacklo_epi8(onto, zero), _mm256_unpacklo_epi8(from, zero));
  const __m256i high = LeftOf(_mm256_unpackhi_epi8(onto, zero), _mm256_unpackhi_epi8(from, zero));
  return _mm256_adds_epu8(_mm256_packus_epi16(low, high), from);
}

__attribute__((target("avx2"))) void BlendEight(Uint32* onto, const Uint32* from) {
  const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  // Clear pixels change nothing, and opaque ones replace what they cover.
  if (_mm256_testz_si256(pixels, pixels)) return;
  auto* out = reinterpret_cast<__m256i*>(onto);
  if (_mm256_testc_si256(pixels, opaque)) {
    _mm256_storeu_si256(out, pixels);
    return;
  }
  _mm256_storeu_si256(out, Over(pixels, _mm256_loadu_si256(out)));
}

__attribute__((target("avx2"))) void BlendWide(Uint32* onto, const Uint32* from, int count) {
  int done = 0;
  for (; done + kWide <= count; done += kWide) BlendEight(onto + done, from + done);
  if (done == count) return;
  // The last few through a step of their own.
  Uint32 lastFrom[kWide] = {};
  Uint32 lastOnto[kWide] = {};
  const size_t bytes = sizeof(Uint32) * static_cast<size_t>(count - done);
  std::memcpy(lastFrom, from + done, bytes);
  std::memcpy(lastOnto, onto + done, bytes);
  BlendEight(lastOnto, lastFrom);
  std::memcpy(onto + done, lastOnto, bytes);
}

}  // namespace

bool Available() {
  static const bool available = __builtin_cpu_supports("avx2") != 0;
  return available;
}

void BlendRow(Uint32* onto, const Uint32* from, int count) { BlendWide(onto, from, count); }

#else

bool Available() { return false; }

void BlendRow(Uint32*, const Uint32*, int) {}

#endif

}  // namespace engine::pixel_loops
