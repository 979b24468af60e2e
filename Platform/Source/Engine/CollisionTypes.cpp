/*
 * Holds one collision response per channel and converts between trace types and channels. A table
 * of member pointers, indexed by channel value, lets single-channel access, bulk edits, comparison
 * and merging share the same named members. The setters report whether a stored value changed, and
 * a response or channel they reject leaves the container untouched. Conversions with no
 * counterpart return the target enum's MAX value.
 */
#include "Engine/CollisionTypes.h"
#include <cstddef>
#include <cstring>

namespace
{
	using FResponseMember = TEnumAsByte<ECollisionResponse> FCollisionResponseContainer::*;

	// In channel order, so that a channel's value indexes its member.
	constexpr FResponseMember ChannelMembers[] = {
		&FCollisionResponseContainer::WorldStatic,
		&FCollisionResponseContainer::WorldDynamic,
		&FCollisionResponseContainer::Pawn,
		&FCollisionResponseContainer::Visibility,
		&FCollisionResponseContainer::Camera,
		&FCollisionResponseContainer::PhysicsBody,
		&FCollisionResponseContainer::Vehicle,
		&FCollisionResponseContainer::Destructible,
		&FCollisionResponseContainer::EngineTraceChannel1,
		&FCollisionResponseContainer::EngineTraceChannel2,
		&FCollisionResponseContainer::EngineTraceChannel3,
		&FCollisionResponseContainer::EngineTraceChannel4,
		&FCollisionResponseContainer::EngineTraceChannel5,
		&FCollisionResponseContainer::EngineTraceChannel6,
		&FCollisionResponseContainer::GameTraceChannel1,
		&FCollisionResponseContainer::GameTraceChannel2,
		&FCollisionResponseContainer::GameTraceChannel3,
		&FCollisionResponseContainer::GameTraceChannel4,
		&FCollisionResponseContainer::GameTraceChannel5,
		&FCollisionResponseContainer::GameTraceChannel6,
		&FCollisionResponseContainer::GameTraceChannel7,
		&FCollisionResponseContainer::GameTraceChannel8,
		&FCollisionResponseContainer::GameTraceChannel9,
		&FCollisionResponseContainer::GameTraceChannel10,
		&FCollisionResponseContainer::GameTraceChannel11,
		&FCollisionResponseContainer::GameTraceChannel12,
		&FCollisionResponseContainer::GameTraceChannel13,
		&FCollisionResponseContainer::GameTraceChannel14,
		&FCollisionResponseContainer::GameTraceChannel15,
		&FCollisionResponseContainer::GameTraceChannel16,
		&FCollisionResponseContainer::GameTraceChannel17,
		&FCollisionResponseContainer::GameTraceChannel18,
	};
	// This checks the number of entries, not their order: two swapped entries would still compile
	// and make SetResponse and GetResponse use the wrong member.
	static_assert(sizeof(ChannelMembers) / sizeof(ChannelMembers[0]) == ECC_MAX, "one member per channel");

	bool IsValidChannel(ECollisionChannel Channel)
	{
		// ECC_MAX is excluded because it would index one past the end of ChannelMembers.
		return Channel >= ECC_WorldStatic && Channel < ECC_MAX;
	}

	bool IsValidResponse(ECollisionResponse Response)
	{
		return Response >= ECR_Ignore && Response < ECR_MAX;
	}
}

FCollisionResponseContainer::FCollisionResponseContainer()
	: FCollisionResponseContainer(ECR_Block)
{
}

FCollisionResponseContainer::FCollisionResponseContainer(ECollisionResponse DefaultResponse)
{
	// Every query makes one of these: the channels are filled as the run of bytes they are, not one
	// member at a time.
	static_assert(sizeof(TEnumAsByte<ECollisionResponse>) == 1, "a response is a byte");
	// With one-byte members, a distance of ECC_MAX - 1 from first to last means that the ECC_MAX
	// bytes written below end exactly on GameTraceChannel18. A member added inside the run without
	// a matching channel would break this.
	static_assert(offsetof(FCollisionResponseContainer, GameTraceChannel18) - offsetof(FCollisionResponseContainer, WorldStatic) == ECC_MAX - 1,
		"the channels' members are one run of bytes in channel order");
	std::memset(reinterpret_cast<uint8*>(this) + offsetof(FCollisionResponseContainer, WorldStatic), DefaultResponse, ECC_MAX);
}

bool FCollisionResponseContainer::SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	// False therefore covers both rejected arguments and a response that was already set, so
	// callers cannot tell the two apart.
	if (!IsValidChannel(Channel) || !IsValidResponse(NewResponse))
	{
		return false;
	}
	TEnumAsByte<ECollisionResponse>& Response = this->*ChannelMembers[Channel];
	const bool bChanged = Response != NewResponse;
	Response = NewResponse;
	return bChanged;
}

bool FCollisionResponseContainer::SetAllChannels(ECollisionResponse NewResponse)
{
	if (!IsValidResponse(NewResponse))
	{
		return false;
	}
	bool bChanged = false;
	for (FResponseMember Member : ChannelMembers)
	{
		// The comparison has to come before the write, and the result accumulates so that one
		// differing channel is enough to return true.
		bChanged |= (this->*Member) != NewResponse;
		this->*Member = NewResponse;
	}
	return bChanged;
}

bool FCollisionResponseContainer::ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse)
{
	// Without the equality test, replacing a response with itself would report a change for each
	// matching channel.
	if (!IsValidResponse(NewResponse) || OldResponse == NewResponse)
	{
		return false;
	}
	bool bChanged = false;
	for (FResponseMember Member : ChannelMembers)
	{
		if (this->*Member == OldResponse)
		{
			this->*Member = NewResponse;
			bChanged = true;
		}
	}
	return bChanged;
}

ECollisionResponse FCollisionResponseContainer::GetResponse(ECollisionChannel Channel) const
{
	// An invalid channel, including the ECC_MAX that ConvertToCollisionChannel returns on failure,
	// reads as ECR_Ignore instead of indexing the table.
	return IsValidChannel(Channel) ? (this->*ChannelMembers[Channel]).GetValue() : ECR_Ignore;
}

bool FCollisionResponseContainer::operator==(const FCollisionResponseContainer& Other) const
{
	for (FResponseMember Member : ChannelMembers)
	{
		if (!(this->*Member == Other.*Member))
		{
			return false;
		}
	}
	return true;
}

const FCollisionResponseContainer& FCollisionResponseContainer::GetDefaultResponseContainer()
{
	// Built on the first call and shared afterwards, with the default constructor's ECR_Block in
	// each channel.
	static const FCollisionResponseContainer Default;
	return Default;
}

FCollisionResponseContainer FCollisionResponseContainer::CreateMinContainer(const FCollisionResponseContainer& A,
	const FCollisionResponseContainer& B)
{
	FCollisionResponseContainer Result;
	for (FResponseMember Member : ChannelMembers)
	{
		// Taking the minimum relies on responses being ordered from weakest to strongest.
		// ECR_Ignore is the lowest valid value, so if A ignores a channel and B blocks it, the
		// result ignores it.
		Result.*Member = FMath::Min((A.*Member).GetValue(), (B.*Member).GetValue());
	}
	return Result;
}

UEngineTypes::UEngineTypes() = default;

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(ETraceTypeQuery TraceType)
{
	switch (TraceType)
	{
	case TraceTypeQuery1:
		return ECC_Visibility;
	case TraceTypeQuery2:
		return ECC_Camera;
	default:
		break;
	}
	// The first two trace types are fixed to visibility and camera, so the game channels start at
	// the third. TraceTypeQuery5, for example, is offset 2 and gives ECC_GameTraceChannel3.
	if (TraceType > TraceTypeQuery2 && TraceType < TraceTypeQuery_MAX)
	{
		return static_cast<ECollisionChannel>(ECC_GameTraceChannel1 + (TraceType - TraceTypeQuery3));
	}
	return ECC_MAX;
}

ETraceTypeQuery UEngineTypes::ConvertToTraceType(ECollisionChannel CollisionChannel)
{
	switch (CollisionChannel)
	{
	case ECC_Visibility:
		return TraceTypeQuery1;
	case ECC_Camera:
		return TraceTypeQuery2;
	default:
		break;
	}
	// Negative for channels that come before the game channels; the range test below rejects those
	// before the index is used.
	const int32 GameIndex = CollisionChannel - ECC_GameTraceChannel1;
	// The last condition guards against a game channel with no trace type left for it.
	// ECC_GameTraceChannel4 has index 3 and maps to TraceTypeQuery6, the inverse of
	// ConvertToCollisionChannel, while a channel such as ECC_Pawn falls through to
	// TraceTypeQuery_MAX.
	if (CollisionChannel >= ECC_GameTraceChannel1 && CollisionChannel < ECC_MAX && TraceTypeQuery3 + GameIndex < TraceTypeQuery_MAX)
	{
		return static_cast<ETraceTypeQuery>(TraceTypeQuery3 + GameIndex);
	}
	return TraceTypeQuery_MAX;
}
