// Makes the data set that the tests of the build tree copy (see
// MakeSharedDataSet): the build runs this once the data-set tool is built,
// and it returns at once while the set is as the tool makes it.
#include <cstdio>

#include "test_support/mkdata_run_test_support.h"

int main()
{
    const COMMAND_RESULT made = MakeSharedDataSet();
    if (made.exit_code == 0)
        return 0;
    std::fprintf(stderr, "test_data_set: making the tests' data set failed:\n%s\n", made.output.c_str());
    return 1;
}
