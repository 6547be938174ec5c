/*
 * Sets up the doubles the group suites run on and records what the game's code sends them. The
 * game mode picks controller, pawn and leader classes, a pawn's controller logs each group message
 * before the base class acts on it, and the leader's controller holds its ring query open until a
 * test supplies the points. The listeners only append, so repeats and order of arrival stay
 * visible.
 */
#include "GroupsTestTypes.h"

#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "Player/FPPCharacter.h"

AGroupsTestGameMode::AGroupsTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
	DefaultLeaderClass = AGroupsTestDefaultLeader::StaticClass();
	FAIGroupLeaderClass Named;
	// FName comparison ignores case, so this equals the GROUP_NAMED tag the tests put on members.
	Named.Name = TEXT("group_named");
	Named.LeaderClass = AGroupsTestLeader::StaticClass();
	SpecificLeaderClass.Add(Named);
}

AGroupsTestCharacter::AGroupsTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	Weapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	AIControllerClass = AGroupsTestController::StaticClass();
	// SpawnMember sets tags and team after spawning and possesses last; possession at spawn would
	// come before both.
	AutoPossessAI = EAutoPossessAI::Disabled;
}

const FName AGroupsTestFriendly::GroupName(TEXT("GROUP_Allies"));

AGroupsTestFriendly::AGroupsTestFriendly(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UAiHealthComponent>(TEXT("HealthComponent"));
	AIControllerClass = AGroupsTestController::StaticClass();
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
	FriendlyParams.bRegisterToTalkManager = true;
	// Possession happens at spawn here, so the tag has to be present from construction.
	Tags.Add(GroupName);
}

void AGroupsTestController::ReceiveGroupMessage(const FAIGroupMessage& Payload)
{
	Received.Add(Payload.Type);
	if (Payload.Type == EAIGroupMessageType::AnyTarget)
	{
		ReceivedTargets.Add(Payload.Target);
	}
	if (Payload.Type == EAIGroupMessageType::FreeSector)
	{
		// The downcast relies on FreeSector messages being sent as FAIGroupMessageSector.
		ReceivedSectors.Add(static_cast<const FAIGroupMessageSector&>(Payload).Sector);
	}
	Super::ReceiveGroupMessage(Payload);
}

bool AGroupsTestLeaderController::RunCircleQuery(AActor* /*Target*/)
{
	// Reports a started query without running one, so the request stays pending until EQSFinished.
	++QueriesStarted;
	return true;
}

AGroupsTestLeader::AGroupsTestLeader(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AIControllerClass = AGroupsTestLeaderController::StaticClass();
	bUseCircleComponent = true;
}

void UGroupsTestListener::OnLeaderRemovesTarget(AActor* TargetToRemove, AAIGroupLeader* /*Leader*/)
{
	Removed.Add(TargetToRemove);
}

void UGroupsTestTalkListener::OnTalkBegin(AActor* Actor)
{
	Began.Add(Actor);
}

void UGroupsTestTalkListener::OnTalkEnd(AActor* Actor)
{
	Ended.Add(Actor);
	// The -1.0 entry keeps EndTimes index-aligned with Ended when there is no actor or world.
	EndTimes.Add(Actor && Actor->GetWorld() ? Actor->GetWorld()->GetTimeSeconds() : -1.0);
}
