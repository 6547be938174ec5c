#include "PhysicsEngine/BodyInstance.h"

#include "Logging/LogMacros.h"

#include <initializer_list>
#include <utility>

DEFINE_LOG_CATEGORY_STATIC(LogBodyInstance, Log, All);

const FName FBodyInstance::CustomProfileName(TEXT("Custom"));

namespace BodyInstancePrivate
{
struct FBuiltInProfile
{
	const TCHAR* Name;
	ECollisionEnabled::Type CollisionEnabled;
	ECollisionChannel ObjectType;
	ECollisionResponse DefaultResponse;
	// Channels that differ from DefaultResponse.
	std::initializer_list<std::pair<ECollisionChannel, ECollisionResponse>> Exceptions;
};

// The engine's stock profiles; project profiles from config arrive with the collision world.
const FBuiltInProfile* FindBuiltInProfile(FName ProfileName)
{
	static const FBuiltInProfile Profiles[] = {
		{TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore, {}},
		{TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block, {}},
		{TEXT("OverlapAll"), ECollisionEnabled::QueryOnly, ECC_WorldStatic, ECR_Overlap, {}},
		{TEXT("BlockAllDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block, {}},
		{TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, {}},
		{TEXT("IgnoreOnlyPawn"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Block, {{ECC_Pawn, ECR_Ignore}, {ECC_Vehicle, ECR_Ignore}}},
		{TEXT("OverlapOnlyPawn"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Ignore, {{ECC_Pawn, ECR_Overlap}, {ECC_Vehicle, ECR_Overlap}}},
		{TEXT("Pawn"), ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_Block, {{ECC_Visibility, ECR_Ignore}}},
		{TEXT("Spectator"), ECollisionEnabled::QueryOnly, ECC_Pawn, ECR_Ignore, {{ECC_WorldStatic, ECR_Block}}},
		{TEXT("CharacterMesh"), ECollisionEnabled::QueryOnly, ECC_Pawn, ECR_Block, {{ECC_Pawn, ECR_Ignore}, {ECC_Vehicle, ECR_Ignore}, {ECC_Visibility, ECR_Ignore}}},
		{TEXT("PhysicsActor"), ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_Block, {}},
		{TEXT("Destructible"), ECollisionEnabled::QueryAndPhysics, ECC_Destructible, ECR_Block, {}},
		{TEXT("InvisibleWall"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block, {{ECC_Visibility, ECR_Ignore}}},
		{TEXT("InvisibleWallDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block, {{ECC_Visibility, ECR_Ignore}}},
		{TEXT("Trigger"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, {{ECC_Visibility, ECR_Ignore}}},
		{TEXT("Ragdoll"), ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_Block, {{ECC_Pawn, ECR_Ignore}, {ECC_Visibility, ECR_Ignore}}},
		{TEXT("Vehicle"), ECollisionEnabled::QueryAndPhysics, ECC_Vehicle, ECR_Block, {}},
	};
	for (const FBuiltInProfile& Profile : Profiles)
	{
		if (ProfileName == FName(Profile.Name))
		{
			return &Profile;
		}
	}
	return nullptr;
}
}

FBodyInstance::FBodyInstance()
	: CollisionProfileName(CustomProfileName)
	, bSimulatePhysics(false)
	, bEnableGravity(true)
	, bNotifyRigidBodyCollision(false)
{
}

void FBodyInstance::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	if (CollisionEnabled != NewType)
	{
		CollisionEnabled = NewType;
		CollisionProfileName = CustomProfileName;
	}
}

void FBodyInstance::SetCollisionProfileName(FName InCollisionProfileName)
{
	if (InCollisionProfileName == NAME_None)
	{
		return;
	}
	CollisionProfileName = InCollisionProfileName;
	const BodyInstancePrivate::FBuiltInProfile* Profile = BodyInstancePrivate::FindBuiltInProfile(InCollisionProfileName);
	if (!Profile)
	{
		if (InCollisionProfileName != CustomProfileName)
		{
			UE_LOG(LogBodyInstance, Verbose, TEXT("Collision profile '%s' is not a built-in one; the current settings stay."), *InCollisionProfileName.ToString());
		}
		return;
	}
	CollisionEnabled = Profile->CollisionEnabled;
	ObjectType = Profile->ObjectType;
	CollisionResponses.SetAllChannels(Profile->DefaultResponse);
	for (const auto& Exception : Profile->Exceptions)
	{
		CollisionResponses.SetResponse(Exception.first, Exception.second);
	}
}

void FBodyInstance::SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	if (CollisionResponses.SetResponse(Channel, NewResponse))
	{
		CollisionProfileName = CustomProfileName;
	}
}

void FBodyInstance::SetResponseToAllChannels(ECollisionResponse NewResponse)
{
	if (CollisionResponses.SetAllChannels(NewResponse))
	{
		CollisionProfileName = CustomProfileName;
	}
}

void FBodyInstance::ReplaceResponseToChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse)
{
	if (CollisionResponses.ReplaceChannels(OldResponse, NewResponse))
	{
		CollisionProfileName = CustomProfileName;
	}
}

void FBodyInstance::SetResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	if (CollisionResponses != NewResponses)
	{
		CollisionResponses = NewResponses;
		CollisionProfileName = CustomProfileName;
	}
}
