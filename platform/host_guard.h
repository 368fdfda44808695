// Included first in every source above the platform layer. Those programs
// reach files, time, randomness, the environment and the process only
// through the platform and the engine; naming the C library's own entry
// points is a compile error there.
#pragma once

// Declare everything once before poisoning, so that standard headers
// included later (which only re-open these guards) stay usable.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>
#include <map>
#include <memory>
#include <algorithm>
#include <functional>
#include <chrono>
#include <thread>
#include <filesystem>

#pragma GCC poison fopen freopen tmpfile
#pragma GCC poison time clock_gettime gettimeofday
#pragma GCC poison rand srand random_device
#pragma GCC poison getenv setenv putenv secure_getenv
#pragma GCC poison system popen exit _exit quick_exit
