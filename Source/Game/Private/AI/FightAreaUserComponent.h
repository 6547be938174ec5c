#pragma once

// UFightAreaUserComponent: the fight areas that bound where an AI pawn may stand while it fights.
// An area applies because the pawn overlaps it, because the pawn's finished patrol ended at a
// waypoint linked to it, or because it is linked to the pawn; the latter two take precedence over
// mere overlaps. An applying area brings the areas it links along. Locations are tested against
// the resolved list and random locations drawn from it.

#include "CoreMinimal.h"
#include "AI/FightingStyle.h"
#include "AI/WaypointSystem.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "FightAreaUserComponent.generated.h"

class AAIFightAreaBoundsVolume;
class AAIWaypoint;
class AController;
class APawn;
class ACharacter;

// The argument is true when the list was empty before the change.
DECLARE_MULTICAST_DELEGATE_OneParam(FOnActiveFightAreasChanged, bool);

struct FFightAreaEntry
{
	TWeakObjectPtr<AAIFightAreaBoundsVolume> Area;
	uint8 bFromOverlap : 1 = 0;
	uint8 bFromWaypoint : 1 = 0;
	uint8 bLinked : 1 = 0;

	bool HasReason() const { return bFromOverlap || bFromWaypoint || bLinked; }
};

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UFightAreaUserComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	enum class EReason : uint8
	{
		Overlap,
		Waypoint,
		Linked,
	};

	UFightAreaUserComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void BeginPlay() override;

	// True when areas are ignored or none applies, else when one of them holds Location.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|FightArea")
	bool LocationInFightArea(FVector Location) const;

	// A random point in the box of a random active area (raised off the floor for floating
	// fighters); zero without areas.
	UFUNCTION(BlueprintCallable, Category = "AI|FightArea")
	FVector GetRandomLocationInFightArea() const;

	// A random point in the first active area's box that meets Box, also within the given extents
	// of the owner with bCloseToOwner; zero when nothing meets.
	UFUNCTION(BlueprintCallable, Category = "AI|FightArea")
	FVector RandomLocationInFightAreaContainedInBox(FBox Box, bool bCloseToOwner, float HorizontalFromOwner, float VerticalFromOwner) const;

	UFUNCTION(BlueprintCallable, Category = "AI|FightArea")
	void AddLinkedFightArea(AAIFightAreaBoundsVolume* FightArea);

	UFUNCTION(BlueprintCallable, Category = "AI|FightArea")
	void RemoveLinkedFightArea(AAIFightAreaBoundsVolume* FightArea);

	UFUNCTION()
	void OnControllerChanged(APawn* Pawn, AController* OldController, AController* NewController);
	UFUNCTION()
	void OnDeath(APawn* Pawn);
	UFUNCTION()
	void OnMovementModeChanged(ACharacter* Character, EMovementMode PrevMovementMode, uint8 PreviousCustomMode);
	UFUNCTION()
	void OnOwnerDeactivated(AActor* Actor);
	UFUNCTION()
	void OnWaypointSystemPathFinished(AAIWaypoint* LastWaypoint);
	UFUNCTION()
	void OnWaypointSystemStateChanged(EWaypointSystemState NewState);

	// From the areas' overlap events.
	void OnFightAreaEntered(AAIFightAreaBoundsVolume* Area);
	void OnFightAreaLeft(AAIFightAreaBoundsVolume* Area);

	// The owner's team id through its instigator's controller; 255 without one.
	EAITeamIdByType GetOwnerTeamId() const;

	const TArray<TWeakObjectPtr<AAIFightAreaBoundsVolume>>& GetActiveFightAreas() const { return ActiveFightAreas; }
	const TArray<FFightAreaEntry>& GetFightAreaEntries() const { return FightAreaEntries; }

	// False: the pawn ignores fight areas (a leashed pawn does).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|FightArea")
	bool bUseFightAreas = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|FightArea")
	EAIFightingStyle FightingStyle = EAIFightingStyle::SHOOTING;

	// Floating while falling or flying, the configured style otherwise.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|FightArea")
	bool bModifyFightingStyleBasedOnMovementMode = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|FightArea")
	bool bFightAreaOverlapsEnabled = true;

	// How far above an area's floor a floating fighter's random points stay.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|FightArea")
	float MinDistanceFromGroundFlying = 200.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|FightArea")
	TArray<TWeakObjectPtr<AAIFightAreaBoundsVolume>> LinkedFightAreas;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|FightArea|Debug")
	bool bPositionDebugEnabled = false;

	FOnActiveFightAreasChanged OnActiveFightAreasChanged;

private:
	FFightAreaEntry* FindEntry(const AAIFightAreaBoundsVolume* Area);
	// Sets Reason on Area's entry; true when a new entry was appended for it.
	bool AddFightAreaReason(AAIFightAreaBoundsVolume* Area, EReason Reason);
	void RemoveFightAreaReason(AAIFightAreaBoundsVolume* Area, EReason Reason, bool bRecompute);
	void PurgeFightAreaEntries();
	void UpdateActiveFightAreas();
	FBox GetAreaBox(const AAIFightAreaBoundsVolume& Area) const;

	bool bOwnerDead = false;
	EAIFightingStyle ConfiguredFightingStyle = EAIFightingStyle::SHOOTING;
	TArray<TWeakObjectPtr<AAIFightAreaBoundsVolume>> ActiveFightAreas;
	TArray<FFightAreaEntry> FightAreaEntries;
};
