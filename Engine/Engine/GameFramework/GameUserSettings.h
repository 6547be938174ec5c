#pragma once

// UGameUserSettings: the player's own settings (resolution, window mode, vsync, frame-rate limit,
// audio quality, scalability groups, benchmark results, HDR output), kept in the GameUserSettings
// ini. The engine makes one for the run from "[/Script/Engine.Engine] GameUserSettingsClassName"
// (UEngine::GetGameUserSettings); games subclass it to add their own options.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Math/IntPoint.h"

#include "GameUserSettings.generated.h"

UENUM(BlueprintType)
namespace EWindowMode
{
	enum Type
	{
		Fullscreen,
		WindowedFullscreen,
		Windowed,
		NumWindowModes UMETA(Hidden),
	};
}

// The scalability groups, 0 (low) to 4 (cinematic), and the screen percentage.
struct FQualityLevels
{
	float ResolutionQuality = 100.0f;
	int32 ViewDistanceQuality = 3;
	int32 AntiAliasingQuality = 3;
	int32 ShadowQuality = 3;
	int32 GlobalIlluminationQuality = 3;
	int32 ReflectionQuality = 3;
	int32 PostProcessQuality = 3;
	int32 TextureQuality = 3;
	int32 EffectsQuality = 3;
	int32 FoliageQuality = 3;
	int32 ShadingQuality = 3;

	bool operator==(const FQualityLevels& Other) const = default;
};

UCLASS(Config = GameUserSettings, BlueprintType)
class UGameUserSettings : public UObject
{
	GENERATED_BODY()

public:
	UGameUserSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The engine's settings object of this run (created on first use); null without an engine.
	UFUNCTION(BlueprintCallable, Category = "Settings")
	static UGameUserSettings* GetGameUserSettings();

	// ---- Apply, load, save ----

	// Resolution first, then everything else, then the ini is written.
	UFUNCTION(BlueprintCallable, Category = "Settings")
	virtual void ApplySettings(bool bCheckForCommandLineOverrides);
	// Vsync, frame-rate limit and the scalability groups go to their console variables.
	UFUNCTION(BlueprintCallable, Category = "Settings")
	virtual void ApplyNonResolutionSettings();
	// Headless: the confirmed resolution and window mode become the last confirmed ones.
	UFUNCTION(BlueprintCallable, Category = "Settings")
	virtual void ApplyResolutionSettings(bool bCheckForCommandLineOverrides);
	// Back to the engine's defaults (not applied, not saved).
	UFUNCTION(BlueprintCallable, Category = "Settings")
	virtual void SetToDefaults();
	// Clamps every value into its valid range.
	UFUNCTION(BlueprintCallable, Category = "Settings")
	virtual void ValidateSettings();
	UFUNCTION(BlueprintCallable, Category = "Settings")
	virtual void LoadSettings(bool bForceReload = false);
	UFUNCTION(BlueprintCallable, Category = "Settings")
	virtual void SaveSettings();

	// ---- Screen ----

	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetScreenResolution(FIntPoint Resolution);
	UFUNCTION(BlueprintPure, Category = "Settings")
	FIntPoint GetScreenResolution() const;
	UFUNCTION(BlueprintPure, Category = "Settings")
	FIntPoint GetLastConfirmedScreenResolution() const;
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetFullscreenMode(EWindowMode::Type InFullscreenMode);
	UFUNCTION(BlueprintPure, Category = "Settings")
	EWindowMode::Type GetFullscreenMode() const;
	UFUNCTION(BlueprintPure, Category = "Settings")
	EWindowMode::Type GetLastConfirmedFullscreenMode() const;
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetVSyncEnabled(bool bEnable);
	UFUNCTION(BlueprintPure, Category = "Settings")
	bool IsVSyncEnabled() const;
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetFrameRateLimit(float NewLimit);
	UFUNCTION(BlueprintPure, Category = "Settings")
	float GetFrameRateLimit() const;
	// The window's top-left corner on the desktop; -1, -1 lets the platform place it.
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetWindowPosition(int32 NewWindowPosX, int32 NewWindowPosY);
	UFUNCTION(BlueprintPure, Category = "Settings")
	FIntPoint GetWindowPosition() const { return FIntPoint(WindowPosX, WindowPosY); }
	UFUNCTION(BlueprintPure, Category = "Settings")
	static FIntPoint GetDefaultWindowPosition() { return FIntPoint(-1, -1); }
	// The full-screen mode the window goes back to when it leaves windowed mode.
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetPreferredFullscreenMode(EWindowMode::Type InFullscreenMode);
	UFUNCTION(BlueprintPure, Category = "Settings")
	EWindowMode::Type GetPreferredFullscreenMode() const;
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetDynamicResolutionEnabled(bool bEnable) { bUseDynamicResolution = bEnable; }
	UFUNCTION(BlueprintPure, Category = "Settings")
	bool IsDynamicResolutionEnabled() const { return bUseDynamicResolution; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetAudioQualityLevel(int32 QualityLevel);
	UFUNCTION(BlueprintPure, Category = "Settings")
	int32 GetAudioQualityLevel() const { return AudioQualityLevel; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void EnableHDRDisplayOutput(bool bEnable, int32 DisplayNits = 1000);
	UFUNCTION(BlueprintPure, Category = "Settings")
	bool IsHDREnabled() const { return bUseHDRDisplayOutput; }

	// ---- Scalability (each level clamped to 0..4) ----

	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetViewDistanceQuality(int32 Value);
	UFUNCTION(BlueprintPure, Category = "Settings")
	int32 GetViewDistanceQuality() const { return ScalabilityQuality.ViewDistanceQuality; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetAntiAliasingQuality(int32 Value);
	UFUNCTION(BlueprintPure, Category = "Settings")
	int32 GetAntiAliasingQuality() const { return ScalabilityQuality.AntiAliasingQuality; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetShadowQuality(int32 Value);
	UFUNCTION(BlueprintPure, Category = "Settings")
	int32 GetShadowQuality() const { return ScalabilityQuality.ShadowQuality; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetGlobalIlluminationQuality(int32 Value);
	UFUNCTION(BlueprintPure, Category = "Settings")
	int32 GetGlobalIlluminationQuality() const { return ScalabilityQuality.GlobalIlluminationQuality; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetReflectionQuality(int32 Value);
	UFUNCTION(BlueprintPure, Category = "Settings")
	int32 GetReflectionQuality() const { return ScalabilityQuality.ReflectionQuality; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetPostProcessingQuality(int32 Value);
	UFUNCTION(BlueprintPure, Category = "Settings")
	int32 GetPostProcessingQuality() const { return ScalabilityQuality.PostProcessQuality; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetTextureQuality(int32 Value);
	UFUNCTION(BlueprintPure, Category = "Settings")
	int32 GetTextureQuality() const { return ScalabilityQuality.TextureQuality; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetVisualEffectQuality(int32 Value);
	UFUNCTION(BlueprintPure, Category = "Settings")
	int32 GetVisualEffectQuality() const { return ScalabilityQuality.EffectsQuality; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetFoliageQuality(int32 Value);
	UFUNCTION(BlueprintPure, Category = "Settings")
	int32 GetFoliageQuality() const { return ScalabilityQuality.FoliageQuality; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetShadingQuality(int32 Value);
	UFUNCTION(BlueprintPure, Category = "Settings")
	int32 GetShadingQuality() const { return ScalabilityQuality.ShadingQuality; }
	// Every group at once.
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetOverallScalabilityLevel(int32 Value);
	const FQualityLevels& GetScalabilityQuality() const { return ScalabilityQuality; }

	UFUNCTION(BlueprintPure, Category = "Settings")
	float GetLastCPUBenchmarkResult() const { return LastCPUBenchmarkResult; }
	UFUNCTION(BlueprintPure, Category = "Settings")
	float GetLastGPUBenchmarkResult() const { return LastGPUBenchmarkResult; }
	// Where a hardware benchmark keeps its indices (-1: never run). Headless none runs, so a test
	// stores the results a machine would have measured.
	void SetLastBenchmarkResults(float CPUPerfIndex, float GPUPerfIndex)
	{
		LastCPUBenchmarkResult = CPUPerfIndex;
		LastGPUBenchmarkResult = GPUPerfIndex;
	}

	// The highest scalability level.
	static constexpr int32 MaxQualityLevel = 4;

protected:
	// Writes a setting's console variable as a game setting; a variable the renderer does not
	// have (headless there may be none) is skipped.
	static void SetConsoleVariable(const TCHAR* Name, const FString& Value);

	UPROPERTY(Config)
	uint32 ResolutionSizeX = 1920;
	UPROPERTY(Config)
	uint32 ResolutionSizeY = 1080;
	UPROPERTY(Config)
	uint32 LastUserConfirmedResolutionSizeX = 1920;
	UPROPERTY(Config)
	uint32 LastUserConfirmedResolutionSizeY = 1080;
	UPROPERTY(Config)
	int32 WindowPosX = -1;
	UPROPERTY(Config)
	int32 WindowPosY = -1;
	UPROPERTY(Config)
	int32 FullscreenMode = 1;
	UPROPERTY(Config)
	int32 LastConfirmedFullscreenMode = 1;
	UPROPERTY(Config)
	int32 PreferredFullscreenMode = 1;
	UPROPERTY(Config)
	bool bUseVSync = false;
	UPROPERTY(Config)
	bool bUseDynamicResolution = false;
	UPROPERTY(Config)
	float FrameRateLimit = 0.0f;
	UPROPERTY(Config)
	int32 AudioQualityLevel = 0;
	UPROPERTY(Config)
	float LastCPUBenchmarkResult = -1.0f;
	UPROPERTY(Config)
	float LastGPUBenchmarkResult = -1.0f;
	UPROPERTY(Config)
	bool bUseHDRDisplayOutput = false;
	UPROPERTY(Config)
	int32 HDRDisplayOutputNits = 1000;

	// Kept in the ini's [ScalabilityGroups] section as "sg.<Group>" keys, as the engine does.
	FQualityLevels ScalabilityQuality;

private:
	void LoadScalabilityGroups();
	void SaveScalabilityGroups() const;
};
