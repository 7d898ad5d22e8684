#pragma once

#include <nlohmann/json.hpp>

#include "engine/JsonFwd.h"
