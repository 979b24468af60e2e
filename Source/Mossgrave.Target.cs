using UnrealBuildTool;
using System.Collections.Generic;

public class MossgraveTarget : TargetRules
{
	public MossgraveTarget(TargetInfo Target) : base(Target)
	{
		Type = TargetType.Game;
		DefaultBuildSettings = BuildSettingsVersion.V2;
		IncludeOrderVersion = EngineIncludeOrderVersion.Unreal5_1;
		ExtraModuleNames.Add("Mossgrave");
	}
}
