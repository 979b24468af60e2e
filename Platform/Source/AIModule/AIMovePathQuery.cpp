#include "AIMovePathQuery.h"
#include "GameFramework/Pawn.h"

bool FindAIMovePath(const APawn& Agent, const FVector& Goal, bool bUsePathfinding, bool bAllowPartialPath, FAIMovePath& OutPath)
{
	OutPath = FAIMovePath();
	if (!bUsePathfinding)
	{
		OutPath.Points = {Agent.GetNavAgentLocation(), Goal};
		return true;
	}
	// No navigation system is linked yet: every world is without navigation data.
	(void)bAllowPartialPath;
	return false;
}
