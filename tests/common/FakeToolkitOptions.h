#pragma once
// Stands in for the options dialog's switches in toolkit tests; registered
// while it lives.
#include "toolkit/GUI_AppLinks.h"

class FakeToolkitOptions : public GUI::IToolkitOptions
{
public:
    FakeToolkitOptions() { GUI::SetToolkitOptions(this); }
    ~FakeToolkitOptions() override { GUI::ClearToolkitOptions(this); }
    FakeToolkitOptions(const FakeToolkitOptions&) = delete;
    FakeToolkitOptions& operator=(const FakeToolkitOptions&) = delete;

    bool safetyQueriesShown() const override { return safety; }
    bool informationBoxesShown() const override { return information; }
    std::optional<int> progressDisplayIndex() const override { return progressIndex; }

    bool safety = true;
    bool information = true;
    std::optional<int> progressIndex = 3;
};
