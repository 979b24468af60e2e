#pragma once

#include "HeadlessGame.h"

// The one game of this program: the engine starts once per process, with the project's content.
inline FHeadlessGame& GameOfThisProgram()
{
	static FHeadlessGame Game;
	return Game;
}
