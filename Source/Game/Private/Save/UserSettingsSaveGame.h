#pragma once

// UUserSettingsSaveGame: stores the game's user-settings object in the slot "GameUserSettings":
// its SaveGame properties through the save-game archive (uncompressed), then the session token
// sealed by the platform's data protection, so neither a copied slot nor the log shows it.
//
// Saving writes in the background on the engine's global pool. SettingsLock is taken by the
// caller and given back by the writing thread once the slot is written, so a load or another
// save waits for a running write; that is why it is a one-permit semaphore, not a mutex. The write
// task keeps this object (and with it the lock) alive until the write has ended and the finished
// event has gone out on the game thread.

#include "CoreMinimal.h"
#include "GameFramework/SaveGame.h"
#include "HAL/Event.h"
#include "UObject/ScriptDelegates.h"

#include <atomic>

#include "UserSettingsSaveGame.generated.h"

class UMyGameUserSettings;
class FUserSettingsWriteTask;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnUserSettingsSaveFinished);

UCLASS(BlueprintType)
class UUserSettingsSaveGame : public USaveGame
{
	GENERATED_BODY()

public:
	UUserSettingsSaveGame();

	// Reads the slot into the settings object; false when there is no platform save system or
	// the slot cannot be read. Waits for a running write first.
	UFUNCTION(BlueprintCallable, Category = "Save|Settings")
	bool LoadUserSettings(int32 UserIndex);

	// Serialises the settings now and writes them on the global pool (at once when there is no
	// pool); OnUserSettingsSaveFinished follows on the game thread, whether the write worked or not.
	UFUNCTION(BlueprintCallable, Category = "Save|Settings")
	void SaveUserSettings(int32 UserIndex);

	// The settings this object stores: its outer when that is a settings object, else the
	// engine's settings object of the run.
	UMyGameUserSettings* GetUserSettings() const;

	UPROPERTY(BlueprintAssignable, Category = "Save|Settings")
	FOnUserSettingsSaveFinished OnUserSettingsSaveFinished;

	// Taken with Wait, given back with Trigger (from any thread).
	FEvent SettingsLock{false};

	UPROPERTY(BlueprintReadWrite, Category = "Save|Settings")
	FString SlotName = TEXT("GameUserSettings");

	// The write queued or running now; null once it has ended.
	std::atomic<FUserSettingsWriteTask*> PendingWrite{nullptr};

private:
	friend class FUserSettingsWriteTask;

	// The sealed token after the object's data, as a length-prefixed byte array (empty when there
	// is no token or it could not be sealed). Reading also takes the token's plain UTF-8 bytes, as
	// an older version stored them; the next write seals it.
	static void WriteProtectedToken(FArchive& Ar, const FString& Token);
	static void ReadProtectedToken(FArchive& Ar, FString& InOutToken);
	static FString TokenFromUtf8(const TArray<uint8>& Utf8);
};
