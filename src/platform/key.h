// A key as it was typed: a character of the user's keyboard layout, or one of the named keys.
#pragma once

namespace krav {

enum class Key {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Esc = 27,
  Up = 256,
  Down,
  Left,
  Right,
  PgUp,
  PgDn,
};

constexpr Key KeyOf(char character) {
  return static_cast<Key>(static_cast<unsigned char>(character));
}

// The printable character that a key types, or 0.
constexpr char CharacterOf(Key key) {
  return key >= KeyOf(' ') && key <= KeyOf('~') ? static_cast<char>(key) : '\0';
}

constexpr char UpperCaseKey(Key key) {
  const char typed = CharacterOf(key);
  return typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
}

}  // namespace krav
