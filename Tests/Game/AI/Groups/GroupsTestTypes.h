#pragma once

// Types of the group suites: the game's game mode with named leader classes, AI pawns with a health
// and weapon component under the game's AI controller, allied pawns that join the talk manager,
// a leader whose circle query is answered by the test, and a receiver of the leader's messages.

#include "CoreMinimal.h"
#include "AI/AIGroupActorInterface.h"
#include "AI/AIGroupLeader.h"
#include "AI/AIGroupLeaderController.h"
#include "AI/AIGroupMessage.h"
#include "AI/BaseAIController.h"
#include "Characters/AICharacter.h"
#include "Core/Framework/MyGameMode.h"
#include "Enemies/FriendlyAICharacter.h"

#include "GroupsTestTypes.generated.h"

class UAiHealthComponent;
class UWeaponComponent;

UCLASS()
class AGroupsTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AGroupsTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// An AI pawn with the AI health and a weapon component; tests possess it.
UCLASS()
class AGroupsTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	AGroupsTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> Weapons;
};

// The same as an ally that joins the talk manager.
UCLASS()
class AGroupsTestFriendly : public AFriendlyAICharacter
{
	GENERATED_BODY()

public:
	AGroupsTestFriendly(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The group of the allies' squad, named before the controller joins it.
	static const FName GroupName;

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> Health;
};

// The game's AI controller, recording the group messages it receives.
UCLASS()
class AGroupsTestController : public ABaseAIController
{
	GENERATED_BODY()

public:
	void ReceiveGroupMessage(const FAIGroupMessage& Payload) override;

	TArray<EAIGroupMessageType> Received;
	TArray<FCircleSector> ReceivedSectors;
	TArray<AActor*> ReceivedTargets;
};

// A leader controller whose circle query the test answers with EQSFinished.
UCLASS()
class AGroupsTestLeaderController : public AAIGroupLeaderController
{
	GENERATED_BODY()

public:
	int32 QueriesStarted = 0;

protected:
	bool RunCircleQuery(AActor* Target) override;
};

UCLASS()
class AGroupsTestLeader : public AAIGroupLeader
{
	GENERATED_BODY()

public:
	AGroupsTestLeader(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AGroupsTestOtherLeader : public AAIGroupLeader
{
	GENERATED_BODY()
};

UCLASS()
class AGroupsTestDefaultLeader : public AAIGroupLeader
{
	GENERATED_BODY()
};

// Counts the leader's removed-target announcements.
UCLASS()
class UGroupsTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnLeaderRemovesTarget(AActor* TargetToRemove, AAIGroupLeader* Leader);

	TArray<AActor*> Removed;
};

// Records the talk manager's line starts and ends with the world time.
UCLASS()
class UGroupsTestTalkListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnTalkBegin(AActor* Actor);
	UFUNCTION()
	void OnTalkEnd(AActor* Actor);

	TArray<AActor*> Began;
	TArray<AActor*> Ended;
	TArray<double> EndTimes;
};
