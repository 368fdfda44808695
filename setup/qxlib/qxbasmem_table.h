// BASEMEM's error numbers and their texts.
#pragma once

// Numbers BASEMEM's failures from 0 without gaps, so that each number can index its text and the
// last enumerator, one past the highest error, gives the table its length.
enum BasememError : int {
  kBasememIllegalCode = 0,
  kBasememNoFreeEntry = 1,
  kBasememOutOfDos = 2,
  kBasememOutOfXms = 3,
  kBasememNoDescriptor = 4,
  kBasememSetBase = 5,
  kBasememSetLimit = 6,
  kBasememNotFound = 7,
  kBasememFreeDos = 8,
  kBasememFreeDescriptor = 9,
  kBasememFreeXms = 10,
  kBasememResizeDos = 11,
  kBasememResizeXms = 12,
  kBasememUnsupportedType = 13,
  kBasememLockFailed = 14,
  kBasememUnlockFailed = 15,
  kBasememIllegalParameters = 16,
  kBasememErrorCount = 17,
};

extern const char* const kBasememErrorTexts[kBasememErrorCount];
