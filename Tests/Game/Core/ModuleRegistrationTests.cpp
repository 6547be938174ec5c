// Test programs link the engine modules and the game as libraries: each one's reflection must still
// register in every program, including the modules the program's own code never names.

#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"
#include "TestWorld.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

TEST(ModuleRegistration, EveryModuleRegistersItsClassesAndContentResolves)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();

	// One class of each module that declares reflected classes, by its script path alone.
	const TCHAR* const Classes[] = {
		TEXT("/Script/Engine.Actor"),
		TEXT("/Script/Media.MediaPlayer"),
		TEXT("/Script/UMG.UserWidget"),
		TEXT("/Script/GameplayTags.GameplayTagsManager"),
		TEXT("/Script/GameplayTasks.GameplayTask"),
		TEXT("/Script/GameplayAbilities.AbilitySystemComponent"),
		TEXT("/Script/AIModule.AIController"),
		TEXT("/Script/AnimationSharing.AnimationSharingManager"),
		TEXT("/Script/ApexDestruction.DestructibleComponent"),
		TEXT("/Script/ArticyRuntime.ArticyDatabase"),
		TEXT("/Script/AsyncLoadingScreen.AsyncLoadingScreenLibrary"),
		TEXT("/Script/BinkMediaPlayer.BinkMediaPlayer"),
		TEXT("/Script/CableComponent.CableComponent"),
		TEXT("/Script/DLSS.DLSSLibrary"),
		TEXT("/Script/GeometryCollection.FieldSystemComponent"),
		TEXT("/Script/Streamline.StreamlineLibraryDLSSG"),
		TEXT("/Script/XeFG.XeFGBlueprintLibrary"),
		TEXT("/Script/XeLL.XeLLBlueprintLibrary"),
		TEXT("/Script/XeSS.XeSSBlueprintLibrary"),
		TEXT("/Script/Game.MyGameMode"),
	};
	for (const TCHAR* const Path : Classes)
	{
		EXPECT_NE(FindObject<UClass>(nullptr, Path), nullptr) << *FString(Path);
	}
	// Modules without reflected classes register their module objects.
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("HTTP")));
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("Game")));

	// A content class resolves onto its native parent from the game library.
	UClass* Player = StaticLoadClass(UObject::StaticClass(), nullptr, TEXT("/Game/Characters/Player/BP_PlayerCharacter.BP_PlayerCharacter_C"));
	ASSERT_NE(Player, nullptr);
	UClass* Native = FindObject<UClass>(nullptr, TEXT("/Script/Game.FPPCharacter"));
	ASSERT_NE(Native, nullptr);
	EXPECT_TRUE(Player->IsChildOf(Native));
}
