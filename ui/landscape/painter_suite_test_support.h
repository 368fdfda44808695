// For the painters' tests over a world: the data set's resource set, loaded
// once for a whole suite since reading its sprite lists is the slow part,
// over the transport tests' meadow world.
#pragma once

#include <gtest/gtest.h>

#include "engine/gfx/palette.h"
#include "session/resources/resource_set.h"
#include "session/resources/resource_test_support.h"
#include "world/transport/transport_test_fixture.h"

class PAINTER_SUITE_TEST : public TRANSPORT_TEST {
protected:
    /// A suite's SetUpTestSuite: the data set and its resource set, after
    /// the suite has set up its players.
    static void LoadResources()
    {
        UseTestDataSet();
        palette_ = GreyRampPalette().release();
        resources_ = new RESOURCE_SET(*palette_);
    }
    /// A suite's TearDownTestSuite.
    static void FreeResources()
    {
        delete resources_;
        resources_ = nullptr;
        delete palette_;
        palette_ = nullptr;
    }
    /// A test's SetUp: the data set again (another suite may have changed
    /// the current drive) and the world's tables, before the players and
    /// the world of the test.
    void UseResources()
    {
        ASSERT_NE(resources_, nullptr);
        UseTestDataSet();
        if (HasFatalFailure()) return;
        TRANSPORT_TEST::SetUp();
    }

    static inline PALETTE* palette_ = nullptr;
    static inline RESOURCE_SET* resources_ = nullptr;
};
