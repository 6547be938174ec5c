#pragma once

// FVendorPluginStandIn: what the stand-in of a vendor plugin keeps, so that tests can play a
// machine that has the vendor's hardware and runtime. Nothing here renders: the plugins' blueprint
// libraries answer from this state, "not supported" until a test says otherwise.
//
// The vendor runtime module (named as the real plugin names it, "DLSS", "XeSSCore", ...) is known
// to the module manager but loaded only while a test makes it present; every test switch asks for
// it, so a switch on a machine without the runtime warns and changes nothing. Every call that
// changes the plugin's state is recorded with its arguments.
//
// Console variables a plugin registers exist only while its runtime is present, as on a machine
// where the vendor's plugin loads; without it the settings' look-ups find nothing and skip them.

#include "CoreMinimal.h"
#include "Templates/Function.h"

struct FVendorPluginCall
{
	FName Function;
	TArray<FString> Arguments;
};

// One switchable feature of a plugin: whether this machine supports it, and the mode last set.
struct FVendorPluginFeature
{
	bool bSupported = false;
	int32 Mode = 0;
};

class ENGINE_API FVendorPluginStandIn
{
public:
	FVendorPluginStandIn(const TCHAR* InPluginName, const TCHAR* InRuntimeModuleName);
	virtual ~FVendorPluginStandIn() = default;

	FVendorPluginStandIn(const FVendorPluginStandIn&) = delete;
	FVendorPluginStandIn& operator=(const FVendorPluginStandIn&) = delete;

	// ---- Tests ----

	// Loads or unloads the vendor runtime module; without it the plugin reports nothing supported.
	void SetRuntimePresent(bool bPresent);
	bool IsRuntimePresent() const;

	// The calls recorded since the last reset, oldest first.
	const TArray<FVendorPluginCall>& GetCalls() const { return Calls; }
	int32 CountCalls(FName Function) const;
	const FVendorPluginCall* FindLastCall(FName Function) const;
	void ClearCalls() { Calls.Reset(); }

	// Back to a machine without the vendor's hardware: runtime absent, nothing supported, no calls.
	void Reset();

	// ---- The plugin's libraries ----

	void RecordCall(FName Function, TArray<FString> Arguments);

	const FString& GetPluginName() const { return PluginName; }
	FName GetRuntimeModuleName() const { return RuntimeModuleName; }

protected:
	// True when a test may switch the plugin's answers; otherwise a warning naming What.
	bool CanChange(const TCHAR* What) const;

	// A test switching a feature's support; false (and a warning) without the runtime.
	bool SetFeatureSupported(FVendorPluginFeature& Feature, bool bSupported, const TCHAR* What);
	// The feature is supported only while the runtime is present.
	bool IsFeatureSupported(const FVendorPluginFeature& Feature) const { return Feature.bSupported && IsRuntimePresent(); }
	// The library setting a mode: recorded always (the mode's value), kept only where the feature
	// is supported (Off, 0, always).
	void SetFeatureMode(FVendorPluginFeature& Feature, FName Function, int32 Mode);

	// The plugin's own state back to its defaults.
	virtual void ResetState() = 0;

	// A console variable the plugin registers while its runtime is present (at its default each
	// time the runtime comes); OnSet, if given, runs with every value written to it.
	void AddRuntimeVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, TFunction<void(int32)> OnSet = nullptr);

private:
	struct FRuntimeVariable
	{
		FString Name;
		int32 DefaultValue = 0;
		FString Help;
		TFunction<void(int32)> OnSet;
	};
	void RegisterRuntimeVariables(bool bPresent);

	FString PluginName;
	FName RuntimeModuleName;
	TArray<FVendorPluginCall> Calls;
	TArray<FRuntimeVariable> RuntimeVariables;
};
