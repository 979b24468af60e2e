/*
 * Wraps a shared path and copies its points into PathPoints; a null or invalid path leaves the
 * copy empty and gives a length of -1.
 */
#include "NavigationPath.h"

bool UNavigationPath::IsValid() const
{
	return SharedPath.IsValid() && SharedPath->IsValid();
}

bool UNavigationPath::IsPartial() const
{
	return IsValid() && SharedPath->IsPartial();
}

double UNavigationPath::GetPathLength() const
{
	return IsValid() ? SharedPath->GetLength() : -1.0;
}

void UNavigationPath::SetPath(FNavPathSharedPtr NewSharedPath)
{
	SharedPath = NewSharedPath;
	PathPoints.Reset();
	if (IsValid())
	{
		for (const FNavPathPoint& Point : SharedPath->GetPathPoints())
		{
			PathPoints.Add(Point.Location);
		}
	}
}
