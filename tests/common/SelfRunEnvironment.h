#pragma once
// The environment of a child that runs this test program again for one test
// (--gtest_filter): the parent's, without gtest's shard variables. A parent
// run as a shard would otherwise hand its shard on, and the child's one test
// would be left out of it.
#include <QProcessEnvironment>

inline QProcessEnvironment SelfRunEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(name);
    return environment;
}
