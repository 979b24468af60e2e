#pragma once

#include "HeadlessGame.h"

// The one game of this program: the engine starts once per process, with the input project's content.
inline FHeadlessGame& InputProjectGame()
{
	static FHeadlessGame Game;
	return Game;
}
