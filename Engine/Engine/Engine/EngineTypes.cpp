/*
 * Holds the shared attachment rules, the per-channel collision responses, the walkable slope
 * override and the conversions between collision channels and query types. The response container
 * keeps one named field per channel, and a table of member pointers turns a channel number into
 * its field. Reads and writes by channel go through that one lookup, so the bulk operations, the
 * merge and the comparison share its range check. The conversions keep no data of their own and
 * ask the collision profile object.
 */
#include "Engine/EngineTypes.h"

#include "Engine/CollisionProfile.h"

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
// Location and rotation snap to the parent while the scale keeps its world value, so a scaled
// parent does not resize what is attached.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);

const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

namespace EngineTypesPrivate
{
// Detaching has no target to snap to, so SnapToTarget falls to KeepWorld along with KeepWorld
// itself, and the object stays where it is.
EDetachmentRule DetachmentRuleFor(EAttachmentRule Rule)
{
	return Rule == EAttachmentRule::KeepRelative ? EDetachmentRule::KeepRelative : EDetachmentRule::KeepWorld;
}

using FResponseMember = TEnumAsByte<ECollisionResponse> FCollisionResponseContainer::*;

// The field of each channel, in channel order.
constexpr FResponseMember ChannelMembers[FCollisionResponseContainer::NumChannels] = {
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
}

FDetachmentTransformRules::FDetachmentTransformRules(const FAttachmentTransformRules& AttachmentRules, bool bInCallModify)
	: LocationRule(EngineTypesPrivate::DetachmentRuleFor(AttachmentRules.LocationRule))
	, RotationRule(EngineTypesPrivate::DetachmentRuleFor(AttachmentRules.RotationRule))
	, ScaleRule(EngineTypesPrivate::DetachmentRuleFor(AttachmentRules.ScaleRule))
	, bCallModify(bInCallModify)
{
}

// Goes through SetResponse, so a value of ECR_MAX or above is refused and the fields keep their
// initial values.
FCollisionResponseContainer::FCollisionResponseContainer(ECollisionResponse DefaultResponse)
{
	SetAllChannels(DefaultResponse);
}

// The channel number is the index into ChannelMembers, so that table and the channel enum must
// keep the same order: 2 gives Pawn and 14 gives GameTraceChannel1. Numbers outside the table give
// null, which callers have to check.
TEnumAsByte<ECollisionResponse>* FCollisionResponseContainer::FindChannel(ECollisionChannel Channel)
{
	if (int32(Channel) < 0 || int32(Channel) >= NumChannels)
	{
		return nullptr;
	}
	return &(this->*EngineTypesPrivate::ChannelMembers[int32(Channel)]);
}

const TEnumAsByte<ECollisionResponse>* FCollisionResponseContainer::FindChannel(ECollisionChannel Channel) const
{
	// Casting const away lets both overloads share one lookup; the other one writes nothing, and
	// the result becomes const again on return.
	return const_cast<FCollisionResponseContainer*>(this)->FindChannel(Channel);
}

bool FCollisionResponseContainer::SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	TEnumAsByte<ECollisionResponse>* Slot = FindChannel(Channel);
	// True is reserved for a real change, so setting the value already there reports false, just
	// like a bad channel or response.
	if (!Slot || NewResponse >= ECR_MAX || Slot->GetValue() == NewResponse)
	{
		return false;
	}
	*Slot = NewResponse;
	return true;
}

bool FCollisionResponseContainer::SetAllChannels(ECollisionResponse NewResponse)
{
	bool bChanged = false;
	for (int32 Index = 0; Index < NumChannels; ++Index)
	{
		// The |= calls SetResponse for all channels; a short-circuiting || would stop setting them
		// after the first change.
		bChanged |= SetResponse(ECollisionChannel(Index), NewResponse);
	}
	return bChanged;
}

bool FCollisionResponseContainer::ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse)
{
	bool bChanged = false;
	for (int32 Index = 0; Index < NumChannels; ++Index)
	{
		// Channels are visited once, so a replaced response is not replaced again. Equal old and
		// new responses change nothing and return false.
		if (GetResponse(ECollisionChannel(Index)) == OldResponse)
		{
			bChanged |= SetResponse(ECollisionChannel(Index), NewResponse);
		}
	}
	return bChanged;
}

ECollisionResponse FCollisionResponseContainer::GetResponse(ECollisionChannel Channel) const
{
	const TEnumAsByte<ECollisionResponse>* Slot = FindChannel(Channel);
	// An unknown channel reads as ignored, so it can never cause a hit.
	return Slot ? Slot->GetValue() : ECR_Ignore;
}

void FCollisionResponseContainer::UpdateResponsesFromArray(const TArray<ECollisionResponse>& Responses)
{
	// Stops at the shorter of the two: an array of 3 sets channels 0 to 2 and leaves the rest, and
	// surplus entries are not read.
	for (int32 Index = 0; Index < NumChannels && Index < Responses.Num(); ++Index)
	{
		SetResponse(ECollisionChannel(Index), Responses[Index]);
	}
}

// Keeps the weaker response of the two for each channel. This relies on the enum rising from
// ignore through overlap to block, so Block against Overlap gives Overlap, and Ignore on either
// side wins.
FCollisionResponseContainer FCollisionResponseContainer::CreateMinContainer(const FCollisionResponseContainer& A, const FCollisionResponseContainer& B)
{
	FCollisionResponseContainer Result;
	for (int32 Index = 0; Index < NumChannels; ++Index)
	{
		const ECollisionChannel Channel = ECollisionChannel(Index);
		Result.SetResponse(Channel, FMath::Min(A.GetResponse(Channel), B.GetResponse(Channel)));
	}
	return Result;
}

const FCollisionResponseContainer& FCollisionResponseContainer::GetDefaultResponseContainer()
{
	// Built on the first call, so other static initialisers can use it whatever their order; all
	// callers share this one object.
	static const FCollisionResponseContainer Default(ECR_Block);
	return Default;
}

bool FCollisionResponseContainer::operator==(const FCollisionResponseContainer& Other) const
{
	for (int32 Index = 0; Index < NumChannels; ++Index)
	{
		if (GetResponse(ECollisionChannel(Index)) != Other.GetResponse(ECollisionChannel(Index)))
		{
			return false;
		}
	}
	return true;
}

// The limit is the smallest upward part of a floor normal that still counts as walkable, which is
// the cosine of the steepest slope, so a lower value allows steeper floors.
float FWalkableSlopeOverride::ModifyWalkableFloorZ(float InWalkableFloorZ) const
{
	switch (WalkableSlopeBehavior)
	{
	case WalkableSlope_Increase:
		// Min can only loosen the limit: with 0.71 coming in, 60 degrees gives 0.5 and is used,
		// while 30 degrees gives about 0.87 and leaves 0.71.
		return FMath::Min(InWalkableFloorZ, float(FMath::Cos(FMath::DegreesToRadians(double(WalkableSlopeAngle)))));
	case WalkableSlope_Decrease:
		// Max can only tighten it: 30 degrees raises 0.71 to about 0.87, while 60 degrees changes
		// nothing.
		return FMath::Max(InWalkableFloorZ, float(FMath::Cos(FMath::DegreesToRadians(double(WalkableSlopeAngle)))));
	case WalkableSlope_Unwalkable:
		// Above 1: no floor normal can reach it.
		return 1.01f;
	default:
		return InWalkableFloorZ;
	}
}

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(ETraceTypeQuery TraceType)
{
	// The flag picks which numbering the index belongs to: true for trace types, false for object
	// types. The same index can mean a different channel in each, so the two overloads must not
	// swap it.
	return UCollisionProfile::Get()->ConvertToCollisionChannel(true, int32(TraceType));
}

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(EObjectTypeQuery ObjectType)
{
	return UCollisionProfile::Get()->ConvertToCollisionChannel(false, int32(ObjectType));
}

// The way back from a channel has one method per query type, because the argument alone cannot
// tell which of the two is wanted.
EObjectTypeQuery UEngineTypes::ConvertToObjectType(ECollisionChannel CollisionChannel)
{
	return UCollisionProfile::Get()->ConvertToObjectType(CollisionChannel);
}

ETraceTypeQuery UEngineTypes::ConvertToTraceType(ECollisionChannel CollisionChannel)
{
	return UCollisionProfile::Get()->ConvertToTraceType(CollisionChannel);
}
