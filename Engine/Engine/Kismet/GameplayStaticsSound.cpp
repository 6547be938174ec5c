/*
 * Forwards sound-mix requests to callable entries in FGameplayStaticsMediaHooks, so this code
 * makes no direct audio call. Each function takes the same path: fetch the hooks, resolve the
 * world from the context object, then call the matching hook only if the world, the required
 * assets and the hook itself are all set. The functions return nothing, so a caller cannot tell a
 * skipped request from a forwarded one. No state is kept here.
 */
#include "Kismet/GameplayStatics.h"

#include "Engine/World.h"
#include "Kismet/GameplayStaticsMediaHooks.h"

// The sound-mix statics hand over to the media module's audio device; a world that plays no
// audio (or no media module) leaves them without effect.

void UGameplayStatics::PushSoundMixModifier(const UObject* WorldContextObject, USoundMix* InSoundMixModifier)
{
	const FGameplayStaticsMediaHooks& Hooks = FGameplayStaticsMediaHooks::Get();
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	// The hook is tested along with its arguments because an entry may be unset, and an unset one
	// must not be called.
	if (World && InSoundMixModifier && Hooks.PushSoundMixModifier)
	{
		Hooks.PushSoundMixModifier(World, InSoundMixModifier);
	}
}

void UGameplayStatics::PopSoundMixModifier(const UObject* WorldContextObject, USoundMix* InSoundMixModifier)
{
	const FGameplayStaticsMediaHooks& Hooks = FGameplayStaticsMediaHooks::Get();
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (World && InSoundMixModifier && Hooks.PopSoundMixModifier)
	{
		Hooks.PopSoundMixModifier(World, InSoundMixModifier);
	}
}

void UGameplayStatics::ClearSoundMixModifiers(const UObject* WorldContextObject)
{
	const FGameplayStaticsMediaHooks& Hooks = FGameplayStaticsMediaHooks::Get();
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	// With no asset argument, the world and the hook alone decide whether the call goes through.
	if (World && Hooks.ClearSoundMixModifiers)
	{
		Hooks.ClearSoundMixModifiers(World);
	}
}

void UGameplayStatics::SetBaseSoundMix(const UObject* WorldContextObject, USoundMix* InSoundMix)
{
	const FGameplayStaticsMediaHooks& Hooks = FGameplayStaticsMediaHooks::Get();
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (World && InSoundMix && Hooks.SetBaseSoundMix)
	{
		Hooks.SetBaseSoundMix(World, InSoundMix);
	}
}

void UGameplayStatics::SetSoundMixClassOverride(const UObject* WorldContextObject, USoundMix* InSoundMixModifier, USoundClass* InSoundClass, float Volume, float Pitch, float FadeInTime, bool bApplyToChildren)
{
	const FGameplayStaticsMediaHooks& Hooks = FGameplayStaticsMediaHooks::Get();
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	// Only the pointers are checked. Volume, Pitch and FadeInTime go on unclamped, so a Volume of
	// 2.0 reaches the hook as 2.0.
	if (World && InSoundMixModifier && InSoundClass && Hooks.SetSoundMixClassOverride)
	{
		Hooks.SetSoundMixClassOverride(World, InSoundMixModifier, InSoundClass, Volume, Pitch, FadeInTime, bApplyToChildren);
	}
}

void UGameplayStatics::ClearSoundMixClassOverride(const UObject* WorldContextObject, USoundMix* InSoundMixModifier, USoundClass* InSoundClass, float FadeOutTime)
{
	const FGameplayStaticsMediaHooks& Hooks = FGameplayStaticsMediaHooks::Get();
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (World && InSoundMixModifier && InSoundClass && Hooks.ClearSoundMixClassOverride)
	{
		Hooks.ClearSoundMixClassOverride(World, InSoundMixModifier, InSoundClass, FadeOutTime);
	}
}
