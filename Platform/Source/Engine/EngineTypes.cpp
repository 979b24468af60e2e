/*
 * Defines the ready-made rule sets for attaching and detaching, and derives detachment rules from
 * attachment rules. Location, rotation and scale each carry a rule of their own, so a set can mix
 * them.
 */
#include "Engine/EngineTypes.h"

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
// Location and rotation snap to the target, while the scale keeps its world value.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(
	EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);

const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

namespace
{
	// Snapping keeps the world transform when undone: there is no relative offset to keep.
	EDetachmentRule DetachmentRuleFor(EAttachmentRule Rule)
	{
		return Rule == EAttachmentRule::KeepRelative ? EDetachmentRule::KeepRelative : EDetachmentRule::KeepWorld;
	}
}

// Each part is converted separately: a relative location with a snapped rotation and scale gives
// KeepRelative for the location and KeepWorld for the other two.
FDetachmentTransformRules::FDetachmentTransformRules(const FAttachmentTransformRules& AttachmentRules, bool bInCallModify)
	: LocationRule(DetachmentRuleFor(AttachmentRules.LocationRule))
	, RotationRule(DetachmentRuleFor(AttachmentRules.RotationRule))
	, ScaleRule(DetachmentRuleFor(AttachmentRules.ScaleRule))
	, bCallModify(bInCallModify)
{
}
