#pragma once

// The three scenes, in the order in which a start goes through them.

constexpr const char* kCompanyScene = "CompanyScene";
constexpr const char* kIntroScene = "IntroScene";
constexpr const char* kMainScene = "MainScene";
