#pragma once

// The definition tables: fetched from the server once for each version, and kept enciphered on the device.

#include <functional>
#include <string>

class JsonMap;

/// Installs the tables of that version, from the device when it has a usable copy.
void UpdateGameData(std::function<void(bool succeeded)> afterAction, const std::string& gameDataVersion);

/// Gives the rows that the server has just sent their record keys. Throws when a table is missing or malformed.
void LockGameData(JsonMap& tables);
/// Hands each table to its row type. Throws when one is missing or malformed.
void LoadGameData(const JsonMap& tables);
