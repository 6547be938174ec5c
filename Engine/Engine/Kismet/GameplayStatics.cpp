/*
 * Offers gameplay code static entry points that find a world from a context object and pass the
 * work on to it, its players, its actors or the engine. Nearly every call starts in
 * GetWorldFromContextObject, and a missing world ends in a neutral answer such as null, zero,
 * false or an empty array. Sounds and particles take another path: the arguments are packed into a
 * request struct, which a private helper passes to a media hook if one is set. Travel options are
 * read by cutting one "?Key=Value" piece at a time off the front of a string.
 */
#include "Kismet/GameplayStatics.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/SceneComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/PackageName.h"
#include "UObject/Interface.h"

// Static, so the category is visible in this translation unit only.
DEFINE_LOG_CATEGORY_STATIC(LogGameplayStatics, Log, All);

namespace GameplayStaticsPrivate
{
// The whole text is an optionally signed integer.
bool ParseWholeInt(const FString& Text, int32& OutValue)
{
	// Surrounding blanks are dropped first, so " -12 " is read as "-12" and gives -12, while a
	// blank inside the number still fails the digit test.
	const FString Trimmed = Text.TrimStartAndEnd();
	// Dereferencing an empty FString gives an empty terminated string, so Chars[0] can be read
	// without a length check.
	const TCHAR* Chars = *Trimmed;
	int32 Index = (Chars[0] == '-' || Chars[0] == '+') ? 1 : 0;
	// Catches both empty text and a lone sign: for "-" Index is 1 and Chars[1] is the terminator.
	if (Chars[Index] == 0)
	{
		return false;
	}
	for (; Chars[Index] != 0; ++Index)
	{
		if (!FChar::IsDigit(Chars[Index]))
		{
			// Atoi alone would stop quietly at the first odd character and turn "4x" into 4.
			// Testing each character beforehand rejects such text, and OutValue keeps what the
			// caller put in it.
			return false;
		}
	}
	OutValue = FCString::Atoi(Chars);
	return true;
}

FString ShortName(const FString& PackageName)
{
	int32 SlashIndex = INDEX_NONE;
	// "/Game/Maps/Arena" has its last slash at index 10, so Mid(11) gives "Arena". A name without
	// a slash is returned whole.
	return PackageName.FindLastChar(TEXT('/'), SlashIndex) ? PackageName.Mid(SlashIndex + 1) : PackageName;
}

// The request the statics hand to the media hooks, with the common fields filled in.
FGameplayStaticsSoundRequest MakeSoundRequest(USoundBase* Sound, float VolumeMultiplier, float PitchMultiplier, float StartTime)
{
	// Fields not set here keep the defaults of the request struct, so each caller sets only what
	// differs for its kind of sound.
	FGameplayStaticsSoundRequest Request;
	Request.Sound = Sound;
	Request.VolumeMultiplier = VolumeMultiplier;
	Request.PitchMultiplier = PitchMultiplier;
	Request.StartTime = StartTime;
	return Request;
}

void PlaySound(UWorld* World, const FGameplayStaticsSoundRequest& Request)
{
	const FGameplayStaticsMediaHooks& Hooks = FGameplayStaticsMediaHooks::Get();
	// An unset hook is a normal case, as in a run without audio, and the request is then dropped
	// without a log line. The world is tested here too, so callers can pass the result of a lookup
	// straight in.
	if (World && Request.Sound && Hooks.PlaySound)
	{
		Hooks.PlaySound(World, Request);
	}
}

UAudioComponent* SpawnSound(UWorld* World, const FGameplayStaticsSoundRequest& Request, bool bAutoPlay)
{
	const FGameplayStaticsMediaHooks& Hooks = FGameplayStaticsMediaHooks::Get();
	if (World && Request.Sound && Hooks.SpawnSound)
	{
		return Hooks.SpawnSound(World, Request, bAutoPlay);
	}
	// Null covers a missing world, a missing sound and an unset hook alike, so callers have to
	// test the component before they use it.
	return nullptr;
}

UParticleSystemComponent* SpawnEmitter(UWorld* World, const FGameplayStaticsEmitterRequest& Request)
{
	const FGameplayStaticsMediaHooks& Hooks = FGameplayStaticsMediaHooks::Get();
	// The same three-part test as for sounds, with the particle template in place of the sound.
	if (World && Request.EmitterTemplate && Hooks.SpawnEmitter)
	{
		return Hooks.SpawnEmitter(World, Request);
	}
	return nullptr;
}

UWorld* WorldOfComponent(const USceneComponent* Component)
{
	// Attached sounds and emitters have no context object, so the component they hang on supplies
	// the world.
	return Component ? Component->GetWorld() : nullptr;
}
}

// ---- World and players ----

UWorld* UGameplayStatics::GetWorldFromContextObject(const UObject* WorldContextObject)
{
	if (GEngine)
	{
		// With an engine running, the lookup and its error logging are left to the engine.
		// LogAndReturnNull makes a bad context a logged null, which the callers in this file test
		// for.
		return GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
	}
	// Without an engine the object is asked directly, and the warning below stands in for the one
	// the engine would have logged.
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!World)
	{
		UE_LOG(LogGameplayStatics, Warning, TEXT("No world for the context object %s."), WorldContextObject ? *WorldContextObject->GetPathName() : TEXT("(null)"));
	}
	return World;
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	return World ? World->GetGameInstance() : nullptr;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	// A negative index could never equal the counter below, so it is turned away before the walk.
	if (!World || PlayerIndex < 0)
	{
		return nullptr;
	}
	int32 Index = 0;
	for (FConstPlayerControllerIterator Iterator = World->GetPlayerControllerIterator(); Iterator; ++Iterator)
	{
		APlayerController* PlayerController = Iterator->Get();
		// The index is a position in the world's controller list, and an entry whose controller is
		// gone still takes up a place. The result can therefore be null even for an index below
		// GetNumPlayerControllers.
		if (Index == PlayerIndex)
		{
			return PlayerController;
		}
		++Index;
	}
	return nullptr;
}

int32 UGameplayStatics::GetPlayerControllerID(APlayerController* Player)
{
	const ULocalPlayer* LocalPlayer = Player ? Player->GetLocalPlayer() : nullptr;
	// Only a controller with a local player has an id. A null controller, or one driven by a
	// remote player, gives INDEX_NONE.
	return LocalPlayer ? LocalPlayer->GetControllerId() : INDEX_NONE;
}

APlayerController* UGameplayStatics::GetPlayerControllerFromID(const UObject* WorldContextObject, int32 ControllerID)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (!World)
	{
		return nullptr;
	}
	for (FConstPlayerControllerIterator Iterator = World->GetPlayerControllerIterator(); Iterator; ++Iterator)
	{
		APlayerController* PlayerController = Iterator->Get();
		// Matches on the local player's controller id, not on the position in the list that
		// GetPlayerController uses, so the two numbers must not be mixed up.
		if (PlayerController && GetPlayerControllerID(PlayerController) == ControllerID)
		{
			return PlayerController;
		}
	}
	return nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
	APlayerController* PC = GetPlayerController(WorldContextObject, PlayerIndex);
	// A spectating player has no ordinary pawn, so the spectator pawn can be returned here.
	return PC ? PC->GetPawnOrSpectator() : nullptr;
}

ACharacter* UGameplayStatics::GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex)
{
	APlayerController* PC = GetPlayerController(WorldContextObject, PlayerIndex);
	// Unlike GetPlayerPawn this ignores the spectator pawn, and the cast gives null when the
	// possessed pawn is not a character.
	return PC ? Cast<ACharacter>(PC->GetPawn()) : nullptr;
}

APlayerCameraManager* UGameplayStatics::GetPlayerCameraManager(const UObject* WorldContextObject, int32 PlayerIndex)
{
	APlayerController* PC = GetPlayerController(WorldContextObject, PlayerIndex);
	return PC ? PC->PlayerCameraManager.Get() : nullptr;
}

APlayerState* UGameplayStatics::GetPlayerState(const UObject* WorldContextObject, int32 PlayerStateIndex)
{
	AGameStateBase* GameState = GetGameState(WorldContextObject);
	// This index refers to the game state's PlayerArray, which is separate from the controller
	// list, so the same number may mean another player in GetPlayerController. IsValidIndex
	// rejects negative values as well as those past the end.
	if (GameState && GameState->PlayerArray.IsValidIndex(PlayerStateIndex))
	{
		return GameState->PlayerArray[PlayerStateIndex];
	}
	return nullptr;
}

int32 UGameplayStatics::GetNumPlayerControllers(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	return World ? World->GetNumPlayerControllers() : 0;
}

int32 UGameplayStatics::GetNumPlayerStates(const UObject* WorldContextObject)
{
	AGameStateBase* GameState = GetGameState(WorldContextObject);
	return GameState ? GameState->PlayerArray.Num() : 0;
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	// The game mode exists only on the server or in a standalone game, so a network client gets
	// null here even with a valid world. Code that must run on clients should go through
	// GetGameState.
	return World ? World->GetAuthGameMode() : nullptr;
}

AGameStateBase* UGameplayStatics::GetGameState(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	return World ? World->GetGameState() : nullptr;
}

// ---- Actors ----

AActor* UGameplayStatics::GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (!World || !ActorClass)
	{
		return nullptr;
	}
	for (TActorIterator<AActor> It(World, ActorClass); It; ++It)
	{
		// Leaves on the first pass, so the cost is one step of the iterator. Which actor comes
		// first depends on the iteration order, so a caller should not count on a particular one
		// when several exist. Subclasses of ActorClass match too.
		return *It;
	}
	return nullptr;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, TArray<AActor*>& OutActors)
{
	// Emptied before the checks, so a failed lookup leaves the caller with an empty array and not
	// with the results of an earlier call. Reset keeps the allocation, which helps callers that
	// reuse one array.
	OutActors.Reset();
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (!World || !ActorClass)
	{
		return;
	}
	for (TActorIterator<AActor> It(World, ActorClass); It; ++It)
	{
		OutActors.Add(*It);
	}
}

void UGameplayStatics::GetAllActorsWithTag(const UObject* WorldContextObject, FName Tag, TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	// A None tag is treated as no request and gives an empty result; it does not select untagged
	// actors.
	if (!World || Tag.IsNone())
	{
		return;
	}
	// No class filter here, so every actor the iterator yields is tested for the tag. When the
	// class is known, GetAllActorsOfClassWithTag has fewer actors to test.
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		if (It->ActorHasTag(Tag))
		{
			OutActors.Add(*It);
		}
	}
}

void UGameplayStatics::GetAllActorsOfClassWithTag(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, FName Tag, TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (!World || !ActorClass || Tag.IsNone())
	{
		return;
	}
	// The iterator narrows by class first, and the tag is tested only on what is left.
	for (TActorIterator<AActor> It(World, ActorClass); It; ++It)
	{
		if (It->ActorHasTag(Tag))
		{
			OutActors.Add(*It);
		}
	}
}

void UGameplayStatics::GetAllActorsWithInterface(const UObject* WorldContextObject, TSubclassOf<UInterface> Interface, TArray<AActor*>& OutActors)
{
	OutActors.Reset();
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (!World || !Interface)
	{
		return;
	}
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		// The question goes to the actor's class and not to a C++ cast, so that interfaces added
		// in a blueprint count as well as native ones.
		if (It->GetClass()->ImplementsInterface(Interface))
		{
			OutActors.Add(*It);
		}
	}
}

AActor* UGameplayStatics::FindNearestActor(FVector Origin, const TArray<AActor*>& ActorsToCheck, float& Distance)
{
	AActor* Nearest = nullptr;
	// Starts at the largest double so that the first non-null candidate wins the comparison below.
	double NearestDistSquared = TNumericLimits<double>::Max();
	for (AActor* Candidate : ActorsToCheck)
	{
		if (!Candidate)
		{
			continue;
		}
		// Squared distances sort in the same order as real ones, so the root is taken just once,
		// at the end. From the origin, actors at (3, 4, 0) and (0, 6, 0) compare as 25 and 36; the
		// first wins and Distance becomes 5.
		const double DistSquared = FVector::DistSquared(Origin, Candidate->GetActorLocation());
		// Strictly less, so of two actors equally far away the earlier one in the array is kept.
		if (DistSquared < NearestDistSquared)
		{
			Nearest = Candidate;
			NearestDistSquared = DistSquared;
		}
	}
	// With an empty array, or one holding only nulls, Distance is the largest float, so a caller
	// testing "closer than" gets the right answer without looking at the pointer.
	Distance = Nearest ? float(FMath::Sqrt(NearestDistSquared)) : TNumericLimits<float>::Max();
	return Nearest;
}

AActor* UGameplayStatics::BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, const FTransform& SpawnTransform, ESpawnActorCollisionHandlingMethod CollisionHandlingOverride, AActor* Owner, ESpawnActorScaleMethod TransformScaleMethod)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (!World || !ActorClass)
	{
		return nullptr;
	}
	FActorSpawnParameters SpawnParams;
	SpawnParams.Owner = Owner;
	// Holds back construction so that the caller can set properties on the returned actor first.
	// The caller must then pass it to FinishSpawningActor; until that happens the actor is not
	// fully spawned.
	SpawnParams.bDeferConstruction = true;
	SpawnParams.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
	SpawnParams.TransformScaleMethod = TransformScaleMethod;
	return World->SpawnActor(ActorClass, &SpawnTransform, SpawnParams);
}

AActor* UGameplayStatics::FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform, ESpawnActorScaleMethod TransformScaleMethod)
{
	if (Actor)
	{
		// Second half of the pair begun by BeginDeferredActorSpawnFromClass. The transform and
		// scale method are given again here, so callers should normally repeat the ones they began
		// with.
		Actor->FinishSpawning(SpawnTransform, false, TransformScaleMethod);
	}
	// Handed back unchanged, null included, so that the call can be chained onto the deferred
	// spawn.
	return Actor;
}

// ---- Time and pause ----

void UGameplayStatics::SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	// The second false asks for null in place of an assertion when the world has no settings, and
	// that null is handled just below.
	AWorldSettings* WorldSettings = World ? World->GetWorldSettings(false, false) : nullptr;
	if (!WorldSettings)
	{
		return;
	}
	const float ActualTimeDilation = WorldSettings->SetTimeDilation(TimeDilation);
	// SetTimeDilation returns the value it really applied, so a difference means the request was
	// out of range. If MaxGlobalTimeDilation were 20, a request for 50 would apply 20 and log the
	// warning.
	if (ActualTimeDilation != TimeDilation)
	{
		UE_LOG(LogGameplayStatics, Warning, TEXT("Time Dilation must be between %f and %f.  Clamped value to that range."), WorldSettings->MinGlobalTimeDilation, WorldSettings->MaxGlobalTimeDilation);
	}
}

float UGameplayStatics::GetGlobalTimeDilation(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	const AWorldSettings* WorldSettings = World ? World->GetWorldSettings(false, false) : nullptr;
	// 1 is normal speed, so a caller that multiplies by the result is unaffected when there is no
	// world.
	return WorldSettings ? WorldSettings->TimeDilation : 1.0f;
}

bool UGameplayStatics::SetGamePaused(const UObject* WorldContextObject, bool bPaused)
{
	UGameInstance* GameInstance = GetGameInstance(WorldContextObject);
	// Pausing goes through a player controller and not straight to the world, so the controller
	// can refuse it. Its answer is what this method returns, and false also covers the case where
	// no controller was found.
	APlayerController* PC = GameInstance ? GameInstance->GetFirstLocalPlayerController() : nullptr;
	if (!PC)
	{
		// A world without a game instance (tests, tools): its first player decides.
		PC = GetPlayerController(WorldContextObject, 0);
	}
	return PC ? PC->SetPause(bPaused) : false;
}

bool UGameplayStatics::IsGamePaused(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	return World ? World->IsPaused() : false;
}

double UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	// Without a world the time reads 0, which is also a real reading at the start of play, so zero
	// is no proof of failure. The other clocks below follow the same rule.
	return World ? World->GetTimeSeconds() : 0.0;
}

double UGameplayStatics::GetUnpausedTimeSeconds(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	return World ? World->GetUnpausedTimeSeconds() : 0.0;
}

double UGameplayStatics::GetRealTimeSeconds(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	return World ? World->GetRealTimeSeconds() : 0.0;
}

double UGameplayStatics::GetAudioTimeSeconds(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	return World ? World->GetAudioTimeSeconds() : 0.0;
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	// Zero without a world means that movement scaled by this step simply stands still.
	return World ? World->GetDeltaSeconds() : 0.0f;
}

// ---- Levels and options ----

FString UGameplayStatics::GetCurrentLevelName(const UObject* WorldContextObject, bool bRemovePrefixString)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (!World)
	{
		return FString();
	}
	const UPackage* Package = World->GetOutermost();
	FString LevelName = Package ? GameplayStaticsPrivate::ShortName(Package->GetName()) : World->GetName();
	if (bRemovePrefixString && !World->StreamingLevelsPrefix.IsEmpty())
	{
		// Play-in-editor worlds carry a prefix on the package name. With the prefix "UEDPIE_0_",
		// the package "/Game/Maps/UEDPIE_0_Arena" is shortened to "UEDPIE_0_Arena" and then to
		// "Arena". A name that does not start with the prefix is left alone.
		LevelName.RemoveFromStart(World->StreamingLevelsPrefix);
	}
	return LevelName;
}

void UGameplayStatics::OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute, FString Options)
{
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (!World)
	{
		return;
	}
	// Travel is carried out by the engine, so a world alone is not enough.
	if (!GEngine)
	{
		UE_LOG(LogGameplayStatics, Warning, TEXT("OpenLevel %s: no engine is running to travel."), *LevelName.ToString());
		return;
	}

	FString Cmd = LevelName.ToString();
	if (Options.Len() > 0)
	{
		// The separator is added here, so Options should come without a leading one: "Arena" with
		// "listen?Bots=4" becomes "Arena?listen?Bots=4".
		Cmd += FString(TEXT("?")) + Options;
	}

	// The check takes a string it may change, so it gets a copy of its own and Cmd stays as built
	// above.
	FString MapName = LevelName.ToString();
	if (!GEngine->MakeSureMapNameIsValid(MapName))
	{
		// A name that fails the check is only logged; the travel request below still goes out.
		UE_LOG(LogGameplayStatics, Warning, TEXT("WARNING: The map '%s' does not exist."), *LevelName.ToString());
	}
	// This only records the travel request, which the engine carries out later, so code after
	// OpenLevel still runs in the old world. Relative travel carries over options from the last
	// URL, absolute travel starts afresh.
	GEngine->SetClientTravel(World, *Cmd, bAbsolute ? TRAVEL_Absolute : TRAVEL_Relative);
}

void UGameplayStatics::OpenLevelBySoftObjectPtr(const UObject* WorldContextObject, const TSoftObjectPtr<UWorld>& Level, bool bAbsolute, FString Options)
{
	// A soft pointer names the object inside its package, such as "/Game/Maps/Arena.Arena", while
	// travel wants the package alone, "/Game/Maps/Arena".
	const FName LevelName(*FPackageName::ObjectPathToPackageName(Level.ToString()));
	OpenLevel(WorldContextObject, LevelName, bAbsolute, Options);
}

bool UGameplayStatics::GrabOption(FString& Options, FString& Result)
{
	// Each option must be introduced by "?". A string like "Bots=4" therefore yields nothing at
	// all, and this test is also what ends the callers' loops once Options is empty.
	if (!Options.StartsWith(TEXT("?"), ESearchCase::CaseSensitive))
	{
		return false;
	}

	// The option is copied out before Options is shortened. Given "?Name=Ann?Bots=4", Result ends
	// up as "Name=Ann" and Options as "?Bots=4"; the next call gives "Bots=4" and leaves Options
	// empty.
	Result = Options.Mid(1);
	const int32 ResultEnd = Result.Find(TEXT("?"), ESearchCase::CaseSensitive);
	if (ResultEnd != INDEX_NONE)
	{
		Result.LeftInline(ResultEnd);
	}

	Options = Options.Mid(1);
	const int32 NextOption = Options.Find(TEXT("?"), ESearchCase::CaseSensitive);
	Options = (NextOption != INDEX_NONE) ? Options.Mid(NextOption) : FString();
	return true;
}

void UGameplayStatics::GetKeyValue(const FString& Pair, FString& Key, FString& Value)
{
	// Splits at the first "=", so a value may contain more of them: "Filter=a=b" gives the key
	// "Filter" and the value "a=b".
	const int32 EqualSignIndex = Pair.Find(TEXT("="), ESearchCase::CaseSensitive);
	if (EqualSignIndex != INDEX_NONE)
	{
		Key = Pair.Left(EqualSignIndex);
		Value = Pair.Mid(EqualSignIndex + 1);
	}
	else
	{
		Key = Pair;
		// A bare flag such as "listen" is all key. Value is cleared because callers reuse the same
		// string from one pair to the next and would otherwise see the previous value.
		Value = FString();
	}
}

FString UGameplayStatics::ParseOption(FString Options, const FString& Key)
{
	FString Pair;
	FString PairKey;
	FString PairValue;
	// GrabOption eats the string it is given, which is why Options is taken by value: the caller's
	// copy stays whole.
	while (GrabOption(Options, Pair))
	{
		GetKeyValue(Pair, PairKey, PairValue);
		// FString comparison ignores case, so "bots" finds "Bots=4". With duplicate keys the first
		// one wins.
		if (Key == PairKey)
		{
			return PairValue;
		}
	}
	// An empty result means either that the key is absent or that it has no value; HasOption tells
	// the two apart.
	return FString();
}

bool UGameplayStatics::HasOption(FString Options, const FString& Key)
{
	FString Pair;
	FString PairKey;
	FString PairValue;
	while (GrabOption(Options, Pair))
	{
		GetKeyValue(Pair, PairKey, PairValue);
		if (Key == PairKey)
		{
			// The value plays no part, so "?listen" and "?listen=0" both count as having the
			// option.
			return true;
		}
	}
	return false;
}

int32 UGameplayStatics::GetIntOption(const FString& Options, const FString& Key, int32 DefaultValue)
{
	const FString Value = ParseOption(Options, Key);
	// A missing key and a key without a value both take the default silently; only text that is
	// present but unreadable is worth a warning.
	if (Value.IsEmpty())
	{
		return DefaultValue;
	}
	int32 Parsed = 0;
	// For the key "Bots", "?Bots=4" returns 4, while "?Bots=4x" and "?Bots=3.5" log the warning
	// and return the default.
	if (!GameplayStaticsPrivate::ParseWholeInt(Value, Parsed))
	{
		UE_LOG(LogGameplayStatics, Warning, TEXT("Option %s=%s is not a whole number; using %d."), *Key, *Value, DefaultValue);
		return DefaultValue;
	}
	return Parsed;
}

// ---- Damage ----

float UGameplayStatics::ApplyDamage(AActor* DamagedActor, float BaseDamage, AController* EventInstigator, AActor* DamageCauser, TSubclassOf<UDamageType> DamageTypeClass)
{
	// Zero damage never reaches the actor, so TakeDamage does not run for it. Negative amounts do
	// pass.
	if (!DamagedActor || BaseDamage == 0.0f)
	{
		return 0.0f;
	}
	// Falls back to the base damage type so that the event always carries a class.
	const TSubclassOf<UDamageType> ValidDamageTypeClass = DamageTypeClass ? DamageTypeClass : TSubclassOf<UDamageType>(UDamageType::StaticClass());
	FDamageEvent DamageEvent(ValidDamageTypeClass);
	// The result is whatever the actor reports from TakeDamage, which may differ from BaseDamage.
	// The event lives on this stack frame, so a receiver must not keep a pointer to it.
	return DamagedActor->TakeDamage(BaseDamage, DamageEvent, EventInstigator, DamageCauser);
}

float UGameplayStatics::ApplyPointDamage(AActor* DamagedActor, float BaseDamage, const FVector& HitFromDirection, const FHitResult& HitInfo, AController* EventInstigator, AActor* DamageCauser, TSubclassOf<UDamageType> DamageTypeClass)
{
	if (!DamagedActor || BaseDamage == 0.0f)
	{
		return 0.0f;
	}
	const TSubclassOf<UDamageType> ValidDamageTypeClass = DamageTypeClass ? DamageTypeClass : TSubclassOf<UDamageType>(UDamageType::StaticClass());
	// The event also carries the hit and its direction, so a receiver can tell where the blow
	// landed. The same BaseDamage goes into both the event and the call below.
	FPointDamageEvent PointDamageEvent(BaseDamage, HitInfo, HitFromDirection, ValidDamageTypeClass);
	return DamagedActor->TakeDamage(BaseDamage, PointDamageEvent, EventInstigator, DamageCauser);
}

// ---- Camera ----

void UGameplayStatics::PlayWorldCameraShake(const UObject* WorldContextObject, TSubclassOf<UCameraShakeBase> Shake, FVector Epicenter, float InnerRadius, float OuterRadius, float Falloff, bool bOrientShakeTowardsEpicenter)
{
	if (UWorld* World = GetWorldFromContextObject(WorldContextObject))
	{
		APlayerCameraManager::PlayWorldCameraShake(World, Shake, Epicenter, InnerRadius, OuterRadius, Falloff, bOrientShakeTowardsEpicenter);
	}
}

bool UGameplayStatics::ProjectWorldToScreen(const APlayerController* Player, const FVector& WorldPosition, FVector2D& ScreenPosition, bool bPlayerViewportRelative)
{
	// Without a player ScreenPosition is left untouched, so check the return value before reading
	// it.
	return Player ? Player->ProjectWorldLocationToScreen(WorldPosition, ScreenPosition, bPlayerViewportRelative) : false;
}

bool UGameplayStatics::DeprojectScreenToWorld(const APlayerController* Player, const FVector2D& ScreenPosition, FVector& WorldPosition, FVector& WorldDirection)
{
	if (!Player)
	{
		// Here the outputs are zeroed on failure, unlike in ProjectWorldToScreen. A zero direction
		// is not a usable ray, so the return value still matters.
		WorldPosition = FVector::ZeroVector;
		WorldDirection = FVector::ZeroVector;
		return false;
	}
	return Player->DeprojectScreenPositionToWorld(float(ScreenPosition.X), float(ScreenPosition.Y), WorldPosition, WorldDirection);
}

// ---- Sounds and particles ----

void UGameplayStatics::PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundConcurrency* ConcurrencySettings, const AActor* OwningActor, bool bIsUISound)
{
	// The helper tests the sound as well, but leaving here also skips the world lookup, which
	// could log a warning about the context for a sound that was never going to play.
	if (!Sound)
	{
		return;
	}
	FGameplayStaticsSoundRequest Request = GameplayStaticsPrivate::MakeSoundRequest(Sound, VolumeMultiplier, PitchMultiplier, StartTime);
	Request.b2D = true;
	Request.ConcurrencySettings = ConcurrencySettings;
	Request.OwningActor = OwningActor;
	Request.bIsUISound = bIsUISound;
	GameplayStaticsPrivate::PlaySound(GetWorldFromContextObject(WorldContextObject), Request);
}

UAudioComponent* UGameplayStatics::CreateSound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundConcurrency* ConcurrencySettings, bool bPersistAcrossLevelTransition, bool bAutoDestroy)
{
	if (!Sound)
	{
		return nullptr;
	}
	FGameplayStaticsSoundRequest Request = GameplayStaticsPrivate::MakeSoundRequest(Sound, VolumeMultiplier, PitchMultiplier, StartTime);
	Request.b2D = true;
	Request.bIsUISound = true;
	Request.ConcurrencySettings = ConcurrencySettings;
	Request.bPersistAcrossLevelTransition = bPersistAcrossLevelTransition;
	Request.bAutoDestroy = bAutoDestroy;
	// The false turns off automatic play: the component is returned silent, and the caller starts
	// it when ready. This is the one difference from SpawnSound2D.
	return GameplayStaticsPrivate::SpawnSound(GetWorldFromContextObject(WorldContextObject), Request, false);
}

UAudioComponent* UGameplayStatics::SpawnSound2D(const UObject* WorldContextObject, USoundBase* Sound, float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundConcurrency* ConcurrencySettings, bool bPersistAcrossLevelTransition, bool bAutoDestroy)
{
	if (!Sound)
	{
		return nullptr;
	}
	FGameplayStaticsSoundRequest Request = GameplayStaticsPrivate::MakeSoundRequest(Sound, VolumeMultiplier, PitchMultiplier, StartTime);
	Request.b2D = true;
	// Set without asking the caller, unlike PlaySound2D, which takes it as a parameter.
	Request.bIsUISound = true;
	Request.ConcurrencySettings = ConcurrencySettings;
	Request.bPersistAcrossLevelTransition = bPersistAcrossLevelTransition;
	Request.bAutoDestroy = bAutoDestroy;
	return GameplayStaticsPrivate::SpawnSound(GetWorldFromContextObject(WorldContextObject), Request, true);
}

void UGameplayStatics::PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location, FRotator Rotation, float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundAttenuation* AttenuationSettings, USoundConcurrency* ConcurrencySettings, const AActor* OwningActor, const UInitialActiveSoundParams* InitialParams)
{
	if (!Sound)
	{
		return;
	}
	FGameplayStaticsSoundRequest Request = GameplayStaticsPrivate::MakeSoundRequest(Sound, VolumeMultiplier, PitchMultiplier, StartTime);
	// b2D is not set on this path, so the request keeps that field's default and carries a place
	// in the world.
	Request.Location = Location;
	Request.Rotation = Rotation;
	Request.AttenuationSettings = AttenuationSettings;
	Request.ConcurrencySettings = ConcurrencySettings;
	Request.OwningActor = OwningActor;
	Request.InitialParams = InitialParams;
	GameplayStaticsPrivate::PlaySound(GetWorldFromContextObject(WorldContextObject), Request);
}

void UGameplayStatics::PlaySoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location, float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundAttenuation* AttenuationSettings, USoundConcurrency* ConcurrencySettings, const UInitialActiveSoundParams* InitialParams)
{
	// Forwards with no rotation and no owning actor; the null is the OwningActor argument.
	PlaySoundAtLocation(WorldContextObject, Sound, Location, FRotator::ZeroRotator, VolumeMultiplier, PitchMultiplier, StartTime, AttenuationSettings, ConcurrencySettings, nullptr, InitialParams);
}

UAudioComponent* UGameplayStatics::SpawnSoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound, FVector Location, FRotator Rotation, float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundAttenuation* AttenuationSettings, USoundConcurrency* ConcurrencySettings, bool bAutoDestroy)
{
	if (!Sound)
	{
		return nullptr;
	}
	FGameplayStaticsSoundRequest Request = GameplayStaticsPrivate::MakeSoundRequest(Sound, VolumeMultiplier, PitchMultiplier, StartTime);
	Request.Location = Location;
	Request.Rotation = Rotation;
	Request.AttenuationSettings = AttenuationSettings;
	Request.ConcurrencySettings = ConcurrencySettings;
	Request.bAutoDestroy = bAutoDestroy;
	return GameplayStaticsPrivate::SpawnSound(GetWorldFromContextObject(WorldContextObject), Request, true);
}

UAudioComponent* UGameplayStatics::SpawnSoundAttached(USoundBase* Sound, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location, EAttachLocation::Type LocationType, bool bStopWhenAttachedToDestroyed, float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundAttenuation* AttenuationSettings, USoundConcurrency* ConcurrencySettings, bool bAutoDestroy)
{
	return SpawnSoundAttached(Sound, AttachToComponent, AttachPointName, Location, FRotator::ZeroRotator, LocationType, bStopWhenAttachedToDestroyed, VolumeMultiplier, PitchMultiplier, StartTime, AttenuationSettings, ConcurrencySettings, bAutoDestroy);
}

UAudioComponent* UGameplayStatics::SpawnSoundAttached(USoundBase* Sound, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location, FRotator Rotation, EAttachLocation::Type LocationType, bool bStopWhenAttachedToDestroyed, float VolumeMultiplier, float PitchMultiplier, float StartTime, USoundAttenuation* AttenuationSettings, USoundConcurrency* ConcurrencySettings, bool bAutoDestroy)
{
	// The component is needed twice, as the point of attachment and as the source of the world, so
	// nothing can be done without it.
	if (!Sound || !AttachToComponent)
	{
		return nullptr;
	}
	FGameplayStaticsSoundRequest Request = GameplayStaticsPrivate::MakeSoundRequest(Sound, VolumeMultiplier, PitchMultiplier, StartTime);
	Request.AttachToComponent = AttachToComponent;
	Request.AttachPointName = AttachPointName;
	// Location and Rotation are passed on unconverted, with LocationType beside them to say how
	// they are meant relative to the attachment.
	Request.Location = Location;
	Request.Rotation = Rotation;
	Request.LocationType = LocationType;
	Request.bStopWhenAttachedToDestroyed = bStopWhenAttachedToDestroyed;
	Request.AttenuationSettings = AttenuationSettings;
	Request.ConcurrencySettings = ConcurrencySettings;
	Request.bAutoDestroy = bAutoDestroy;
	return GameplayStaticsPrivate::SpawnSound(GameplayStaticsPrivate::WorldOfComponent(AttachToComponent), Request, true);
}

UParticleSystemComponent* UGameplayStatics::SpawnEmitterAtLocation(const UObject* WorldContextObject, UParticleSystem* EmitterTemplate, FVector Location, FRotator Rotation, FVector Scale, bool bAutoDestroy, EPSCPoolMethod PoolingMethod, bool bAutoActivateSystem)
{
	// FTransform takes the rotation before the location, the reverse of this method's parameter
	// order.
	return SpawnEmitterAtLocation(WorldContextObject, EmitterTemplate, FTransform(Rotation, Location, Scale), bAutoDestroy, PoolingMethod, bAutoActivateSystem);
}

UParticleSystemComponent* UGameplayStatics::SpawnEmitterAtLocation(const UObject* WorldContextObject, UParticleSystem* EmitterTemplate, const FTransform& SpawnTransform, bool bAutoDestroy, EPSCPoolMethod PoolingMethod, bool bAutoActivateSystem)
{
	if (!EmitterTemplate)
	{
		return nullptr;
	}
	FGameplayStaticsEmitterRequest Request;
	Request.EmitterTemplate = EmitterTemplate;
	Request.Transform = SpawnTransform;
	Request.bAutoDestroy = bAutoDestroy;
	Request.PoolingMethod = PoolingMethod;
	Request.bAutoActivate = bAutoActivateSystem;
	return GameplayStaticsPrivate::SpawnEmitter(GetWorldFromContextObject(WorldContextObject), Request);
}

UParticleSystemComponent* UGameplayStatics::SpawnEmitterAttached(UParticleSystem* EmitterTemplate, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location, FRotator Rotation, EAttachLocation::Type LocationType, bool bAutoDestroy, EPSCPoolMethod PoolingMethod, bool bAutoActivate)
{
	// FVector(1.0) sets all three axes to 1, which keeps the emitter at its own size.
	return SpawnEmitterAttached(EmitterTemplate, AttachToComponent, AttachPointName, Location, Rotation, FVector(1.0), LocationType, bAutoDestroy, PoolingMethod, bAutoActivate);
}

UParticleSystemComponent* UGameplayStatics::SpawnEmitterAttached(UParticleSystem* EmitterTemplate, USceneComponent* AttachToComponent, FName AttachPointName, FVector Location, FRotator Rotation, FVector Scale, EAttachLocation::Type LocationType, bool bAutoDestroy, EPSCPoolMethod PoolingMethod, bool bAutoActivate)
{
	if (!EmitterTemplate || !AttachToComponent)
	{
		return nullptr;
	}
	FGameplayStaticsEmitterRequest Request;
	Request.EmitterTemplate = EmitterTemplate;
	// The three parts go in as given, without being combined with the component's own transform
	// here; the attachment fields below travel with them.
	Request.Transform = FTransform(Rotation, Location, Scale);
	Request.AttachToComponent = AttachToComponent;
	Request.AttachPointName = AttachPointName;
	Request.LocationType = LocationType;
	Request.bAutoDestroy = bAutoDestroy;
	Request.PoolingMethod = PoolingMethod;
	Request.bAutoActivate = bAutoActivate;
	return GameplayStaticsPrivate::SpawnEmitter(GameplayStaticsPrivate::WorldOfComponent(AttachToComponent), Request);
}
