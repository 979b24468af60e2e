/*
 * Names the three coordinate axes, with None as the zero value.
 */
#pragma once

namespace EAxis
{
	enum Type
	{
		None,
		X,
		Y,
		Z,
	};
}
