using UnrealBuildTool;

public class Mossgrave : ModuleRules
{
	public Mossgrave(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
			"EnhancedInput",
			"AIModule",
			"NavigationSystem",
			"UMG",
			"GeometryCollectionEngine",
			"Niagara"
		});
	}
}
