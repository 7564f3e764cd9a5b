// Base64 in the two forms scripts use: the masked form of Base64Encode and
// Base64Decode (each byte XORed with kBase64Mask before encoding and after
// decoding, so the text is not readable at a glance), and standard RFC 4648
// Base64 for stream bytes and digests.
#pragma once

#include <string>
#include <string_view>

namespace vx::script {

// The mask byte of the masked form. Any fixed value works as long as both
// directions agree; 0x5A flips half of the bits of every byte, so that no
// printable ASCII text shows through the encoding unchanged.
inline constexpr unsigned char kBase64Mask = 0x5A;

// Masked Base64 of a text taken as zero-terminated: bytes from the first zero
// byte on are not encoded.
std::string maskedBase64Encode(std::string_view text);
// Leading spaces are skipped; decoding stops at the next space or the end,
// and a trailing group of fewer than four characters is ignored.
std::string maskedBase64Decode(std::string_view text);

// Standard Base64 with "=" padding and no line breaks.
std::string base64Encode(std::string_view bytes);
// Decodes the whole groups of four characters; a character outside the
// alphabet ("=" included) counts as 0, and the position of "=" in a group
// says whether it gives one, two or three bytes.
std::string base64Decode(std::string_view text);

}  // namespace vx::script
