#pragma once

// UGameplayStatics: the static helpers gameplay code calls with a world context object: players
// by index, time and pause, level travel and URL options, damage, sounds and particles, screen
// projection, deferred spawning and save games.

#include "CoreMinimal.h"
#include "Camera/CameraShakeBase.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Engine/LatentActionManager.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Kismet/GameplayStaticsMediaHooks.h"
#include "Kismet/GameplayStaticsTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"

#include "GameplayStatics.generated.h"

class UDecalComponent;
class UMaterialInterface;
class USoundClass;
class USoundMix;
class ACharacter;
class AController;
class AGameModeBase;
class AGameStateBase;
class APawn;
class APlayerCameraManager;
class APlayerController;
class APlayerState;
class UDamageType;
class UGameInstance;
class UInterface;
class ULevelStreaming;
class USaveGame;
class UWorld;

UCLASS()
class UGameplayStatics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// ---- World and players ----

	// The world WorldContextObject lives in (through the engine when one runs); null, with a log
	// line, when it has none.
	static UWorld* GetWorldFromContextObject(const UObject* WorldContextObject);

	static UGameInstance* GetGameInstance(const UObject* WorldContextObject);

	// The PlayerIndex-th player controller of the world, in the world's order.
	static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
	// The controller whose local player has ControllerID.
	static APlayerController* GetPlayerControllerFromID(const UObject* WorldContextObject, int32 ControllerID);
	// The controller id of Player's local player, INDEX_NONE without one.
	static int32 GetPlayerControllerID(APlayerController* Player);
	static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);
	static ACharacter* GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex);
	static APlayerCameraManager* GetPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex);
	// The game state's PlayerStateIndex-th player state.
	static APlayerState* GetPlayerState(const UObject* WorldContextObject, int32 PlayerStateIndex);
	static int32 GetNumPlayerControllers(const UObject* WorldContextObject);
	static int32 GetNumPlayerStates(const UObject* WorldContextObject);

	static AGameModeBase* GetGameMode(const UObject* WorldContextObject);
	static AGameStateBase* GetGameState(const UObject* WorldContextObject);

	// ---- Actors ----

	// The first live actor of ActorClass in the world's order.
	static AActor* GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass);
	static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, TArray<AActor*>& OutActors);
	static void GetAllActorsWithTag(const UObject* WorldContextObject, FName Tag, TArray<AActor*>& OutActors);
	static void GetAllActorsOfClassWithTag(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, FName Tag, TArray<AActor*>& OutActors);
	static void GetAllActorsWithInterface(const UObject* WorldContextObject, TSubclassOf<UInterface> Interface, TArray<AActor*>& OutActors);
	// The actor of ActorsToCheck closest to Origin (the first of equally close ones; nulls are
	// skipped) and its distance; null and the largest float when there is none.
	static AActor* FindNearestActor(FVector Origin, const TArray<AActor*>& ActorsToCheck, float& Distance);

	// Spawns ActorClass without finishing it; set it up, then FinishSpawningActor.
	static AActor* BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, const FTransform& SpawnTransform, ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined, AActor* Owner = nullptr, ESpawnActorScaleMethod TransformScaleMethod = ESpawnActorScaleMethod::MultiplyWithRoot);
	static AActor* FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform, ESpawnActorScaleMethod TransformScaleMethod = ESpawnActorScaleMethod::MultiplyWithRoot);

	// ---- Time and pause ----

	// Sets the world settings' time dilation (clamped to their limits, with a warning when clamped).
	static void SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation);
	static float GetGlobalTimeDilation(const UObject* WorldContextObject);

	// Pauses through the first local player's controller; false when it could not.
	static bool SetGamePaused(const UObject* WorldContextObject, bool bPaused);
	static bool IsGamePaused(const UObject* WorldContextObject);

	// Game time (dilated, stops while paused).
	static double GetTimeSeconds(const UObject* WorldContextObject);
	// Dilated time that keeps running while paused.
	static double GetUnpausedTimeSeconds(const UObject* WorldContextObject);
	// Wall-clock time since the world started.
	static double GetRealTimeSeconds(const UObject* WorldContextObject);
	static double GetAudioTimeSeconds(const UObject* WorldContextObject);
	static float GetWorldDeltaSeconds(const UObject* WorldContextObject);

	// ---- Levels and options ----

	// The map's short name, without the streaming prefix unless bRemovePrefixString is false.
	static FString GetCurrentLevelName(const UObject* WorldContextObject, bool bRemovePrefixString = true);

	// Streamed levels. LevelName is a package path or a short name. The latent action finishes
	// (and calls LatentInfo back) once the level is loaded and shown, or unloaded.
	static void LoadStreamLevel(const UObject* WorldContextObject, FName LevelName, bool bMakeVisibleAfterLoad, bool bShouldBlockOnLoad, FLatentActionInfo LatentInfo);
	static void UnloadStreamLevel(const UObject* WorldContextObject, FName LevelName, FLatentActionInfo LatentInfo, bool bShouldBlockOnUnload);
	// The world's streamed level of that package path or short name, or null.
	static ULevelStreaming* GetStreamingLevel(const UObject* WorldContextObject, FName PackageName);

	// Travels to LevelName (a map name or path) with "?"-separated Options, at the next frame.
	static void OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute = true, FString Options = FString(TEXT("")));
	static void OpenLevelBySoftObjectPtr(const UObject* WorldContextObject, const TSoftObjectPtr<UWorld>& Level, bool bAbsolute = true, FString Options = FString(TEXT("")));

	// Options look like "?Key1=Value1?Key2?Key3=Value3"; keys compare ignoring case.
	// The value of Key, empty when absent.
	static FString ParseOption(FString Options, const FString& Key);
	static bool HasOption(FString Options, const FString& Key);
	// The value of Key as an integer; DefaultValue when absent (or not a number, with a warning).
	static int32 GetIntOption(const FString& Options, const FString& Key, int32 DefaultValue);
	// Splits "Key=Value" (no '=': all key, empty value).
	static void GetKeyValue(const FString& Pair, FString& Key, FString& Value);
	// Takes the first "?option" off Options into Result; false when Options does not start with '?'.
	static bool GrabOption(FString& Options, FString& Result);

	// ---- Damage ----

	// Plain damage to DamagedActor; returns the damage it took. Nothing happens (0) for a null
	// actor or zero damage.
	static float ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator, AActor* DamageCauser, TSubclassOf<UDamageType> DamageTypeClass);
	// Damage at the hit HitInfo, coming from HitFromDirection.
	static float ApplyPointDamage(AActor* DamagedActor, float BaseDamage, const FVector& HitFromDirection, const FHitResult& HitInfo, AController* EventInstigator, AActor* DamageCauser, TSubclassOf<UDamageType> DamageTypeClass);
	// Damage to every damageable actor within DamageRadius of Origin that a trace on
	// DamagePreventionChannel reaches: full damage with bDoFullDamage, else falling off linearly to
	// nothing at the radius. True when some actor was damaged; a radius of 0 or less does nothing.
	static bool ApplyRadialDamage(const UObject* WorldContextObject, float BaseDamage, const FVector& Origin, float DamageRadius, TSubclassOf<UDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, AActor* DamageCauser = nullptr, AController* InstigatedByController = nullptr, bool bDoFullDamage = false, ECollisionChannel DamagePreventionChannel = ECC_Visibility);
	// The same with a full-damage inner radius and damage falling from BaseDamage to MinimumDamage
	// at the outer radius (DamageFalloff is the falloff's exponent). Each damaged actor gets one
	// radial damage event holding the hits of all its components the blast reached; the damage
	// causer and IgnoreActors are never damaged, and an actor whose components are all behind
	// something that blocks DamagePreventionChannel is spared.
	static bool ApplyRadialDamageWithFalloff(const UObject* WorldContextObject, float BaseDamage, float MinimumDamage, const FVector& Origin, float DamageInnerRadius, float DamageOuterRadius, float DamageFalloff, TSubclassOf<UDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, AActor* DamageCauser = nullptr, AController* InstigatedByController = nullptr, ECollisionChannel DamagePreventionChannel = ECC_Visibility);

	// ---- Camera ----

	// Shakes every player's camera, scaled by its distance from Epicenter.
	static void PlayWorldCameraShake(const UObject* WorldContextObject, TSubclassOf<UCameraShakeBase> Shake, FVector Epicenter, float InnerRadius, float OuterRadius, float Falloff = 1.0f, bool bOrientShakeTowardsEpicenter = false);

	// World to screen pixels through Player's view; false when behind the camera.
	static bool ProjectWorldToScreen(const APlayerController* Player, const FVector& WorldPosition, FVector2D& ScreenPosition, bool bPlayerViewportRelative = false);
	// Screen pixels to a world point and direction through Player's view.
	static bool DeprojectScreenToWorld(const APlayerController* Player, const FVector2D& ScreenPosition, FVector& WorldPosition, FVector& WorldDirection);

	// ---- Sounds and particles (played by the media module) ----

	static void PushSoundMixModifier(const UObject* WorldContextObject, USoundMix* InSoundMixModifier);
	static void PopSoundMixModifier(const UObject* WorldContextObject, USoundMix* InSoundMixModifier);
	static void ClearSoundMixModifiers(const UObject* WorldContextObject);
	static void SetBaseSoundMix(const UObject* WorldContextObject, USoundMix* InSoundMix);
	static void SetSoundMixClassOverride(const UObject* WorldContextObject, USoundMix* InSoundMixModifier, USoundClass* InSoundClass, float Volume = 1.0f, float Pitch = 1.0f, float FadeInTime = 1.0f, bool bApplyToChildren = true);
	static void ClearSoundMixClassOverride(const UObject* WorldContextObject, USoundMix* InSoundMixModifier, USoundClass* InSoundClass, float FadeOutTime = 1.0f);

	// ---- Projectile paths (bodies in GameplayStaticsProjectile.cpp) ----

	// The ballistic flight of Params' launch, step by step at SimFrequency for MaxSimTime seconds,
	// swept against the world when asked. True when it hits something; the path then ends at the
	// hit. A frequency or time of 0 or less gives the start point only.
	static bool PredictProjectilePath(const UObject* WorldContextObject, const FPredictProjectilePathParams& PredictParams, FPredictProjectilePathResult& PredictResult);

	// Decals live a LifeSpan (0: for ever) and fade as their component says.
	static UDecalComponent* SpawnDecalAtLocation(const UObject* WorldContextObject, UMaterialInterface* DecalMaterial, FVector DecalSize, FVector Location, FRotator Rotation = FRotator(-90.0, 0.0, 0.0), float LifeSpan = 0.0f);
	static UDecalComponent* SpawnDecalAttached(UMaterialInterface* DecalMaterial, FVector DecalSize, USceneComponent* AttachToComponent, FName AttachPointName = NAME_None, FVector Location = FVector(ForceInit), FRotator Rotation = FRotator::ZeroRotator, EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset, float LifeSpan = 0.0f);


	static void PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f, float StartTime = 0.0f, USoundConcurrency* ConcurrencySettings = nullptr, const AActor* OwningActor = nullptr, bool bIsUISound = true);
	static UAudioComponent* CreateSound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f, float StartTime = 0.0f, USoundConcurrency* ConcurrencySettings = nullptr, bool bPersistAcrossLevelTransition = false, bool bAutoDestroy = true);
	static UAudioComponent* SpawnSound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f, float StartTime = 0.0f, USoundConcurrency* ConcurrencySettings = nullptr, bool bPersistAcrossLevelTransition = false, bool bAutoDestroy = true);
	static void PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location, FRotator Rotation, float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f, float StartTime = 0.0f, USoundAttenuation* AttenuationSettings = nullptr, USoundConcurrency* ConcurrencySettings = nullptr, const AActor* OwningActor = nullptr, const UInitialActiveSoundParams* InitialParams = nullptr);
	static void PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location, float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f, float StartTime = 0.0f, USoundAttenuation* AttenuationSettings = nullptr, USoundConcurrency* ConcurrencySettings = nullptr, const UInitialActiveSoundParams* InitialParams = nullptr);
	static UAudioComponent* SpawnSoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location, FRotator Rotation = FRotator::ZeroRotator, float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f, float StartTime = 0.0f, USoundAttenuation* AttenuationSettings = nullptr, USoundConcurrency* ConcurrencySettings = nullptr, bool bAutoDestroy = true);
	static UAudioComponent* SpawnSoundAttached(USoundBase* Sound, USceneComponent* AttachToComponent, FName AttachPointName = NAME_None, FVector Location = FVector(ForceInit), EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset, bool bStopWhenAttachedToDestroyed = false, float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f, float StartTime = 0.0f, USoundAttenuation* AttenuationSettings = nullptr, USoundConcurrency* ConcurrencySettings = nullptr, bool bAutoDestroy = true);
	static UAudioComponent* SpawnSoundAttached(USoundBase* Sound, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location, FRotator Rotation, EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset, bool bStopWhenAttachedToDestroyed = false, float VolumeMultiplier = 1.0f, float PitchMultiplier = 1.0f, float StartTime = 0.0f, USoundAttenuation* AttenuationSettings = nullptr, USoundConcurrency* ConcurrencySettings = nullptr, bool bAutoDestroy = true);

	static UParticleSystemComponent* SpawnEmitterAtLocation(const UObject* WorldContextObject, UParticleSystem* EmitterTemplate, FVector Location, FRotator Rotation = FRotator::ZeroRotator, FVector Scale = FVector(1.0), bool bAutoDestroy = true, EPSCPoolMethod PoolingMethod = EPSCPoolMethod::None, bool bAutoActivateSystem = true);
	static UParticleSystemComponent* SpawnEmitterAtLocation(const UObject* WorldContextObject, UParticleSystem* EmitterTemplate, const FTransform& SpawnTransform, bool bAutoDestroy = true, EPSCPoolMethod PoolingMethod = EPSCPoolMethod::None, bool bAutoActivateSystem = true);
	static UParticleSystemComponent* SpawnEmitterAttached(UParticleSystem* EmitterTemplate, USceneComponent* AttachToComponent, FName AttachPointName = NAME_None, FVector Location = FVector(ForceInit), FRotator Rotation = FRotator::ZeroRotator, EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset, bool bAutoDestroy = true, EPSCPoolMethod PoolingMethod = EPSCPoolMethod::None, bool bAutoActivate = true);
	static UParticleSystemComponent* SpawnEmitterAttached(UParticleSystem* EmitterTemplate, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location, FRotator Rotation, FVector Scale, EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset, bool bAutoDestroy = true, EPSCPoolMethod PoolingMethod = EPSCPoolMethod::None, bool bAutoActivate = true);

	// ---- Save games (bodies in GameplayStaticsSaveGame.cpp) ----

	static USaveGame* CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass);
	static bool SaveGameToMemory(USaveGame* SaveGameObject, TArray<uint8>& OutSaveData);
	static bool SaveDataToSlot(const TArray<uint8>& InSaveData, const FString& SlotName, const int32 UserIndex);
	static bool SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex);
	static bool DoesSaveGameExist(const FString& SlotName, const int32 UserIndex);
	static USaveGame* LoadGameFromMemory(const TArray<uint8>& InSaveData);
	static bool LoadDataFromSlot(TArray<uint8>& OutSaveData, const FString& SlotName, const int32 UserIndex);
	static USaveGame* LoadGameFromSlot(const FString& SlotName, const int32 UserIndex);
	static bool DeleteGameInSlot(const FString& SlotName, const int32 UserIndex);
};
