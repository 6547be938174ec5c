#pragma once

// UGorranAvatarSwitcherComponent: a component of the player character that lets the player leave
// the body for the heavy robot and come back. It spawns the robot at a tagged place of its owner,
// moves player 0's controller between the two pawns, swaps the intranet cards the HUD keeps
// inactive while the robot is played, and carries the robot (place, health, weapon set and
// magazines) through a save; after a load it respawns the robot and, when the save was taken in
// the robot, possesses it again behind a black screen that fades in.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "Player/Gorran/SyncedWeaponAmmo.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"

#include "GorranAvatarSwitcherComponent.generated.h"

class AGorranCharacter;
class AMyPlayerController;
class APawn;
class APlayerCameraManager;
class APlayerController;
class UIntranetCardWidget;
class USceneComponent;

UCLASS(ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UGorranAvatarSwitcherComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UGorranAvatarSwitcherComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Puts the spawn place where the saved robot stood.
	void InitializeComponent() override;
	void BeginPlay() override;

	// Switches to the robot, spawning it at the spawn place when there is none yet.
	UFUNCTION(BlueprintCallable, Category = "Gorran")
	void EnableGorranAvatar();

	// Back to the player character; bDestroyGorranAvatar also removes the robot from the world.
	UFUNCTION(BlueprintCallable, Category = "Gorran")
	void DisableGorranAvatar(bool bDestroyGorranAvatar);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Gorran")
	AGorranCharacter* GetSpawnedGorranCharacter() const { return SpawnedGorranCharacter; }

	// The save's snapshot of the robot, taken just before this component is written.
	void OnBeforeSave() override;

	// ---- Settings ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gorran")
	TSoftClassPtr<AGorranCharacter> GorranAvatarClass;

	// Component tag of the owner's scene component that marks where the robot appears.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gorran")
	FName SpawnPlaceComponentTag;

	// After a load taken in the robot: seconds of black before the robot is possessed again.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gorran")
	float PossessGorranOnStartDelay = 1.0f;

	// ... and the seconds of the fade-in after it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gorran")
	float PossessGorranOnStartFadeDuration = 1.0f;

	// The cards the HUD keeps inactive while the robot is played.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gorran")
	TArray<TSubclassOf<UIntranetCardWidget>> InactivatedIntranetCards;

	// ---- Saved ----

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Gorran")
	TObjectPtr<AGorranCharacter> SpawnedGorranCharacter;

	// A robot existed at the last save.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Gorran")
	bool bIsGorranAvatarSpawned = false;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Gorran")
	FTransform CachedGorranAvatarTransform = FTransform::Identity;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Gorran")
	bool bIsPlayingAsGorranAvatar = false;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Gorran")
	float CachedGorranHealth = 0.0f;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Gorran")
	int32 CachedGorranSelectedWeaponIndex = 0;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Gorran")
	TArray<FSyncedWeaponAmmo> CachedGorranSyncedWeapons;

	// ---- Handlers ----

	// The controller got the pawn the switch returns to.
	UFUNCTION()
	void OnPlayerPawnReady(APawn* OldPawn, APawn* NewPawn);

	// The end of the black screen after a load taken in the robot.
	UFUNCTION()
	void PossessAvatarAfterLoad();

	APawn* GetPlayerCharacterPawn() const { return PlayerCharacterPawn; }
	USceneComponent* GetGorranSpawnPlace() const { return GorranSpawnPlace; }
	bool IsPossessAfterLoadPending() const;

private:
	// A robot at the spawn place when there is none and a place is known.
	void SpawnAtSpawnPlaceIfNone();
	// Possesses the robot unless it already is, and hands the HUD the robot's inactive cards.
	void PossessSpawnedGorran();
	// Gives the loaded robot its health, weapon set and magazines.
	void RestoreSpawnedGorran();

	UPROPERTY(Transient)
	TObjectPtr<APlayerController> PlayerController;
	UPROPERTY(Transient)
	TObjectPtr<APlayerCameraManager> PlayerCameraManager;
	UPROPERTY(Transient)
	TObjectPtr<APawn> PlayerCharacterPawn;
	UPROPERTY(Transient)
	TObjectPtr<USceneComponent> GorranSpawnPlace;
	UPROPERTY(Transient)
	TArray<TSubclassOf<UIntranetCardWidget>> SavedInactiveCards;
	FTimerHandle PossessAfterLoadTimer;
	bool bBoundToPawnChange = false;
};
