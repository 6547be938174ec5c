#pragma once

// The engine object: owns the world contexts (one game world here), the game instance and the
// game viewport, ticks the worlds every frame and carries out map travel.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Engine/World.h"

#include "Engine.generated.h"

class IEngineLoop;
class UGameInstance;
class UGameViewportClient;
class UGameUserSettings;
class ULocalPlayer;
class APlayerController;
class FReferenceCollector;

// What GetWorldFromContextObject does when the object has no world.
enum class EGetWorldErrorMode
{
	ReturnNull,
	LogAndReturnNull,
	Assert,
};

namespace EBrowseReturnVal
{
enum Type
{
	Success,
	Failure,
	Pending,
};
}

// One world the engine runs, with the travel requested for it.
struct FWorldContext
{
	EWorldType::Type WorldType = EWorldType::None;
	FName ContextHandle;

	// Set by SetClientTravel; carried out at the start of the next engine tick.
	FString TravelURL;
	uint8 TravelType = TRAVEL_Absolute;

	// The URL of the map now loaded (and of the last one, for relative travel).
	FURL LastURL;
	FURL LastRemoteURL;

	UGameViewportClient* GameViewport = nullptr;
	UGameInstance* OwningGameInstance = nullptr;

	int32 PIEInstance = INDEX_NONE;

	UWorld* World() const { return ThisCurrentWorld; }
	void SetCurrentWorld(UWorld* World) { ThisCurrentWorld = World; }

	void AddReferencedObjects(FReferenceCollector& Collector, const UObject* Referencer);

private:
	UWorld* ThisCurrentWorld = nullptr;
};

// The engine's list of world contexts; elements keep their address while the list changes.
class FWorldContextArray
{
public:
	template<class PtrIterator, class ElementType>
	class TIterator
	{
	public:
		explicit TIterator(PtrIterator InIt) : It(InIt) {}
		ElementType& operator*() const { return **It; }
		ElementType* operator->() const { return *It; }
		TIterator& operator++() { ++It; return *this; }
		bool operator!=(const TIterator& Other) const { return It != Other.It; }
		bool operator==(const TIterator& Other) const { return It == Other.It; }

	private:
		PtrIterator It;
	};

	int32 Num() const { return Contexts.Num(); }
	bool IsValidIndex(int32 Index) const { return Contexts.IsValidIndex(Index); }
	FWorldContext& operator[](int32 Index) { return *Contexts[Index]; }
	const FWorldContext& operator[](int32 Index) const { return *Contexts[Index]; }

	auto begin() { return TIterator<decltype(Contexts.begin()), FWorldContext>(Contexts.begin()); }
	auto end() { return TIterator<decltype(Contexts.end()), FWorldContext>(Contexts.end()); }
	auto begin() const { return TIterator<decltype(Contexts.begin()), const FWorldContext>(Contexts.begin()); }
	auto end() const { return TIterator<decltype(Contexts.end()), const FWorldContext>(Contexts.end()); }

private:
	friend class UEngine;
	TArray<FWorldContext*> Contexts;
};

UCLASS(Transient)
class UEngine : public UObject
{
	GENERATED_BODY()

public:
	UEngine();

	// Gamma the frame is presented with. Nothing is presented headless; settings write it and
	// tests read back what a screen would show.
	float DisplayGamma = 2.2f;

	// Reads the map settings, creates the game instance (its Init runs), the game viewport and the
	// first local player. No map is loaded yet: Start does that.
	virtual void Init(IEngineLoop* InEngineLoop);
	// Loads the first map: the given URL, else GameDefaultMap. False when no map could be loaded.
	virtual bool Start(const FString& StartURL = FString());
	// Tears everything down: every world ends play (EndPlay Quit), the game instance shuts down.
	virtual void PreExit();
	// One engine frame: pending travel first, then every game world once, then engine-wide tickables.
	virtual void Tick(float DeltaSeconds, bool bIdleMode);

	bool IsInitialized() const { return bIsInitialized; }

	// ---- Worlds ----

	UWorld* GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const;
	UWorld* GetWorldFromContextObjectChecked(const UObject* Object) const { return GetWorldFromContextObject(Object, EGetWorldErrorMode::Assert); }

	const FWorldContextArray& GetWorldContexts() const { return WorldList; }
	FWorldContext& CreateNewWorldContext(EWorldType::Type WorldType);
	// Removes the context of World (the world itself is not destroyed here).
	void DestroyWorldContext(UWorld* World);
	FWorldContext* GetWorldContextFromWorld(const UWorld* World);
	const FWorldContext* GetWorldContextFromWorld(const UWorld* World) const;
	FWorldContext& GetWorldContextFromWorldChecked(const UWorld* World);
	FWorldContext* GetWorldContextFromGameViewport(const UGameViewportClient* Viewport);
	FWorldContext* GetWorldContextFromHandle(FName WorldContextHandle);
	// The game world of the game instance's context, when a map is up.
	UWorld* GetCurrentPlayWorld() const;

	// ---- Players ----

	const TArray<ULocalPlayer*>& GetGamePlayers(const UWorld* World) const;
	ULocalPlayer* GetFirstGamePlayer(const UWorld* World) const;
	APlayerController* GetFirstLocalPlayerController(const UWorld* World) const;
	int32 GetNumGamePlayers(const UWorld* World) const;

	// ---- Travel ----

	// Asks for a travel to NextURL; it happens at the start of the next engine tick.
	void SetClientTravel(UWorld* InWorld, const TCHAR* NextURL, ETravelType InTravelType);
	void SetClientTravel(FWorldContext& Context, const TCHAR* NextURL, ETravelType InTravelType);
	// Carries out the travel pending on Context, if any.
	void TickWorldTravel(FWorldContext& Context, float DeltaSeconds);
	// Loads the map named by URL (a "/Game/..." or mounted path); failure leaves the current map up.
	EBrowseReturnVal::Type Browse(FWorldContext& Context, FURL URL, FString& Error);
	// Leaves the current map (StartToLeaveMap, EndPlay LevelTransition, tear-down, garbage
	// collection) and builds the map of URL keeping the game instance. bSpawnPlayers: log the local
	// players in; bBeginPlay: start play. False (and Error) when the map does not exist: the current
	// map stays up then.
	bool LoadMap(FWorldContext& Context, FURL URL, FString& Error);
	bool LoadMap(FWorldContext& Context, FURL URL, FString& Error, bool bSpawnPlayers, bool bBeginPlay);
	void BrowseToDefaultMap(FWorldContext& Context);
	// The context's world ends play (Reason) and is destroyed, the local players lose their
	// controllers, garbage is collected; the context is left without a world.
	void TearDownWorld(FWorldContext& Context, EEndPlayReason::Type Reason);
	// True for a map path that exists (file content, or a "/Temp/" map built empty in memory).
	bool MakeSureMapNameIsValid(FString& InOutMapName) const;

	// ---- Console ----

	// Engine console commands: "open <map>[?options]", "travel <url>", "exit"/"quit", "stat <group>".
	bool Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar);
	// Set by "exit"/"quit"; the engine loop stops at the end of the frame.
	bool IsEngineExitRequested() const { return bExitRequested; }
	void RequestExit() { bExitRequested = true; }

	// ---- On-screen debug text ----
	// Nothing draws the lines headless, so each one is also logged (LogOnScreenDebug, Display)
	// when it appears or a keyed line's text changes.

	void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector);
	void AddOnScreenDebugMessage(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector);
	void ClearOnScreenDebugMessages();
	void RemoveOnScreenDebugMessage(uint64 Key);
	bool OnScreenDebugMessageExists(uint64 Key) const;

	// ---- Settings (from [/Script/EngineSettings.GameMapsSettings] of the engine ini) ----

	FString GameDefaultMap;
	FString GlobalDefaultGameMode;
	FString GameInstanceClassName;
	bool bSuppressMapWarnings = false;

	UPROPERTY()
	TObjectPtr<UGameInstance> GameInstance;

	UPROPERTY()
	TObjectPtr<UGameViewportClient> GameViewport;
	// The class of GameViewport ([/Script/Engine.Engine] GameViewportClientClassName; the engine's
	// own when empty or not a viewport client class).
	FString GameViewportClientClassName;
	// The class of the game instance's local players ([/Script/Engine.Engine] LocalPlayerClassName;
	// the engine's own when empty or not a local player class).
	FString LocalPlayerClassName;

	// ---- User settings (class from [/Script/Engine.Engine] GameUserSettingsClassName) ----

	// The settings object of the run, made and loaded on first use.
	UGameUserSettings* GetGameUserSettings();
	const UGameUserSettings* GetGameUserSettings() const;

	FString GameUserSettingsClassName;

	UPROPERTY()
	TObjectPtr<UGameUserSettings> GameUserSettings;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// The engine object reads its map settings as soon as it exists.
	void PostInitProperties() override;
	void BeginDestroy() override;

private:
	void ReadMapSettings();
	static UClass* ResolveConfiguredClass(const TCHAR* Key, const FString& ClassName, UClass* BaseClass);
	UClass* ResolveGameInstanceClass() const;
	UClass* ResolveGameViewportClientClass() const;
	UClass* ResolveLocalPlayerClass() const;
	void CreateGameUserSettings();
	bool IsTransientMapName(const FString& MapName) const;

	FWorldContextArray WorldList;
	IEngineLoop* EngineLoop = nullptr;
	bool bIsInitialized = false;
	bool bExitRequested = false;
	int32 NextWorldContextHandle = 0;
};

// The engine of this process, null before start-up and after shut-down.
extern UEngine* GEngine;
