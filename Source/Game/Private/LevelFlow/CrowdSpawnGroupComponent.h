#pragma once

// UCrowdSpawnGroupComponent: a spawn group for the civilian crowd. Each agent gets a look drawn
// from a character set without near repeats, and the looks of agents standing close together are
// drawn again so neighbours differ. The crowd group leader each agent's group spawns is given the
// crowd's id, panic preset, flight and area and is registered with the crowd manager. With a fixed
// list of looks the crowd is saved and restored: each group's agents where they stood, with the
// group's tag and crowd state.

#include "CoreMinimal.h"
#include "AI/CrowdAIStates.h"
#include "AI/FleeingStrategy.h"
#include "Containers/Queue.h"
#include "LevelFlow/CrowdSpawnTypes.h"
#include "LevelFlow/SpawnGroupComponent.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "CrowdSpawnGroupComponent.generated.h"

class AAIGroupLeader;
class ACrowdGroupLeader;
class AVolume;
class UCharacterAppearanceComponent;
class UCharacterDataAsset;
class UCharacterSetDataAsset;
class UCrowdPanicPreset;

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UCrowdSpawnGroupComponent : public USpawnGroupComponent
{
	GENERATED_BODY()

public:
	UCrowdSpawnGroupComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	AActor* SpawnActorAtTransform(const FVector& Location, const FRotator& Rotation) override;
	void SetupSpawnedActor(AActor* Actor) override;
	void OnRegister() override;
	void InitializeComponent() override;
	void OnBeforeSave() override;
	void OnAfterLoad() override;

	// One look for the next agent, each slot drawn from its free pool (empty without options).
	FGeneratedApperance GenerateAppearance();
	// Draws the looks of agents within Range of each other again, agent by agent in spawn order.
	void ResolveAppearanceClashes(float Range);
	// The saved state on the last reported leader; a fleeing or panicking group flees after a
	// delay within the preset's bounds.
	void ApplySavedStateToLastLeader(ECrowdAIStates State);

	const TArray<TWeakObjectPtr<ACrowdGroupLeader>>& GetSpawnedLeaders() const { return SpawnedLeaders; }
	int32 GetAppearanceCursor() const { return AppearanceCursor; }
	int32 GetGeneratedAppearancesCount() const { return GeneratedAppearancesCount; }
	const TArray<int32>& GetFreeBodyIndices() const { return FreeBodyIndices; }
	FName GetCurrentTeamTag() const { return CurrentTeamTag; }

	UPROPERTY(EditInstanceOnly, Category = "Crowd")
	TObjectPtr<AVolume> CrowdMovementVolume;

	UPROPERTY(EditInstanceOnly, Category = "Crowd")
	EFleeingStrategy FleeingStrategy = EFleeingStrategy::Nearest;

	UPROPERTY(EditInstanceOnly, Category = "Crowd")
	TObjectPtr<AActor> RequestedFleePoint;

	UPROPERTY(EditInstanceOnly, Category = "Crowd")
	bool bDestroyAfterReachingEscapePoint = false;

	UPROPERTY(EditInstanceOnly, Category = "Crowd")
	int32 CrowdID = 0;

	// Its default object is the leaders' panic preset.
	UPROPERTY(EditInstanceOnly, Category = "Crowd")
	TSubclassOf<UCrowdPanicPreset> PanicPreset;

	UPROPERTY(EditInstanceOnly, Category = "Crowd")
	TObjectPtr<UCharacterSetDataAsset> CharacterDataSet;

	UPROPERTY(EditAnywhere, Category = "Crowd|Appearance")
	bool bSpawnSavedApperances = false;

	// Looks generated before used options start to come back.
	UPROPERTY(EditAnywhere, Category = "Crowd|Appearance")
	uint32 BodyRepeatAllowance = 0;

	UPROPERTY(EditAnywhere, Category = "Crowd|Appearance")
	uint32 HeadRepeatAllowance = 0;

	UPROPERTY(EditAnywhere, Category = "Crowd|Appearance")
	uint32 HairRepeatAllowance = 0;

	UPROPERTY(EditAnywhere, Category = "Crowd|Appearance")
	float BlockApperanceInRangeClose = 100.0f;

	UPROPERTY(EditAnywhere, Category = "Crowd|Appearance")
	float BlockApperanceInRangeMid = 200.0f;

	UPROPERTY(EditAnywhere, Category = "Crowd|Appearance")
	float BlockApperanceInRangeHigh = 300.0f;

	// The look of each spawn index; stored with the level.
	UPROPERTY(VisibleInstanceOnly, Category = "Crowd|Appearance")
	TArray<FGeneratedApperance> SavedApperances;

	UPROPERTY(SaveGame)
	TArray<FSavedLeaderInfo> SavedLeadersInfo;

	// Kept in saves; the crowd neither fills nor reads it.
	UPROPERTY(SaveGame)
	TArray<FSavedAgentInfo> SavedAgentsInfo;

private:
	UFUNCTION()
	void OnLeaderSpawned(AAIGroupLeader* SpawnedLeader);

	UFUNCTION()
	void OnSpawningCompleted(USpawnPointComponent* SpawnerComponent);

	// Copies a look into the agent's appearance component and refreshes it.
	static void ApplyAppearance(UCharacterAppearanceComponent& Appearance, const FGeneratedApperance& Look);

	TArray<TWeakObjectPtr<ACrowdGroupLeader>> SpawnedLeaders;

	int32 BodyOptionsCount = 0;
	int32 HeadOptionsCount = 0;
	int32 HairOptionsCount = 0;
	TArray<int32> FreeBodyIndices;
	TArray<int32> FreeHeadIndices;
	TArray<int32> FreeHairIndices;
	// Oldest first.
	TArray<int32> UsedBodyIndices;
	TArray<int32> UsedHeadIndices;
	TArray<int32> UsedHairIndices;
	int32 GeneratedAppearancesCount = 0;
	int32 AppearanceCursor = 0;
	FName CurrentTeamTag;
	// Saved agents are being spawned again.
	bool bRestoringSavedAgents = false;
};
