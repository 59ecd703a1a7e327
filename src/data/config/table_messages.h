// The generated table messages. The actors' enum NAME gives its class a member NAME_MAX, which the
// system's macro of that name would replace; the macro is dropped once it has been defined.
#pragma once

#include <climits>
#undef NAME_MAX

#include "game_config.pb.h"
