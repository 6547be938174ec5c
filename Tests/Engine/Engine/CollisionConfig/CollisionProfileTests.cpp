// Collision channels and profiles: the project's table from Config/DefaultEngine.ini, an ini with
// bad lines, the query enum conversions and components picking profiles.

#include "ScopedLayeredIni.h"
#include "TestWorld.h"

#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Actor.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "PhysicsEngine/BodyInstance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace CollisionProfileTestsPrivate
{
const FName WeaponTrace(TEXT("WeaponTrace"));

// Writes Text as an ini file in the temporary folder and loads it as a single file.
FString LoadTempIni(const TCHAR* FileName, const FString& Text)
{
	const std::filesystem::path Path = std::filesystem::temp_directory_path() / (std::string("CsCollision_") + FileName);
	const FString Filename(Path.string().c_str());
	EXPECT_TRUE(FFileHelper::SaveStringToFile(Text, *Filename));
	EXPECT_TRUE(GConfig->LoadFile(Filename));
	return Filename;
}

// Loads the channels and profiles of that ini file alone, then forgets the file.
void LoadProfilesFromIniOnly(UCollisionProfile* Profile, const FString& Ini)
{
	Profile->LoadProfileConfig(true, Ini);
	GConfig->Remove(Ini);
	std::filesystem::remove(std::filesystem::path(TCHAR_TO_UTF8(*Ini)));
}
}

class CollisionProfileTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
	}

	// Tests that load another ini put the project's table back.
	void TearDown() override
	{
		UCollisionProfile::Get()->LoadProfileConfig(true);
		World.Reset();
	}

	TUniquePtr<FTestWorld> World;
};

TEST_F(CollisionProfileTest, ProjectConfigNamesTheGameChannels)
{
	const UCollisionProfile* Profile = UCollisionProfile::Get();
	struct FCase
	{
		ECollisionChannel Channel;
		const TCHAR* Name;
		bool bTrace;
		ECollisionResponse DefaultResponse;
	};
	const FCase Cases[] = {
		{ECC_WorldStatic, TEXT("WorldStatic"), false, ECR_Block},
		{ECC_Visibility, TEXT("Visibility"), true, ECR_Block},
		{ECC_GameTraceChannel1, TEXT("InteractionOverlap"), true, ECR_Ignore},
		{ECC_GameTraceChannel2, TEXT("InteractionBlock"), true, ECR_Ignore},
		{ECC_GameTraceChannel3, TEXT("WeaponTrace"), true, ECR_Block},
		{ECC_GameTraceChannel9, TEXT("BlastVisibility"), true, ECR_Block},
		{ECC_GameTraceChannel12, TEXT("PlayerCharacter"), false, ECR_Block},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Profile->ReturnChannelNameFromContainerIndex(Case.Channel), FName(Case.Name));
		EXPECT_EQ(Profile->ReturnContainerIndexFromChannelName(FName(Case.Name)), int32(Case.Channel));
		EXPECT_EQ(Profile->IsTraceChannel(Case.Channel), Case.bTrace);
		EXPECT_EQ(Profile->GetChannelDefaultResponse(Case.Channel), Case.DefaultResponse);
	}
	// An unconfigured slot has no name, but its field name still finds it.
	EXPECT_TRUE(Profile->ReturnChannelNameFromContainerIndex(ECC_GameTraceChannel15).IsNone());
	EXPECT_EQ(Profile->ReturnContainerIndexFromChannelName(FName(TEXT("GameTraceChannel15"))), int32(ECC_GameTraceChannel15));
}

TEST_F(CollisionProfileTest, ProjectProfilesStartFromChannelDefaults)
{
	const UCollisionProfile* Profile = UCollisionProfile::Get();
	FCollisionResponseTemplate Ragdoll;
	ASSERT_TRUE(Profile->GetProfileTemplate(FName(TEXT("Ragdoll")), Ragdoll));
	EXPECT_EQ(Ragdoll.CollisionEnabled, ECollisionEnabled::QueryAndPhysics);
	EXPECT_EQ(Ragdoll.ObjectType, ECC_PhysicsBody);
	EXPECT_EQ(Ragdoll.ResponseToChannels.GetResponse(ECC_Pawn), ECR_Ignore);
	EXPECT_EQ(Ragdoll.ResponseToChannels.GetResponse(ECC_GameTraceChannel3), ECR_Block);
	// Not listed by the profile: the channel's default.
	EXPECT_EQ(Ragdoll.ResponseToChannels.GetResponse(ECC_GameTraceChannel1), ECR_Ignore);

	FCollisionResponseTemplate Faint;
	ASSERT_TRUE(Profile->GetProfileTemplate(FName(TEXT("AIFaintCapsule")), Faint));
	EXPECT_EQ(Faint.ObjectType, ECC_Pawn);
	EXPECT_EQ(Faint.ResponseToChannels.GetResponse(ECC_WorldStatic), ECR_Block);
	EXPECT_EQ(Faint.ResponseToChannels.GetResponse(ECC_GameTraceChannel3), ECR_Ignore);
	EXPECT_EQ(Faint.ResponseToChannels.GetResponse(ECC_GameTraceChannel12), ECR_Ignore);

	FCollisionResponseTemplate OverlapPawn;
	ASSERT_TRUE(Profile->GetProfileTemplate(FName(TEXT("OverlapOnlyPawn")), OverlapPawn));
	EXPECT_EQ(OverlapPawn.CollisionEnabled, ECollisionEnabled::QueryOnly);
	EXPECT_EQ(OverlapPawn.ResponseToChannels.GetResponse(ECC_Pawn), ECR_Overlap);
	EXPECT_EQ(OverlapPawn.ResponseToChannels.GetResponse(ECC_GameTraceChannel12), ECR_Overlap);

	// A stock profile picks up the game channels' defaults too.
	FCollisionResponseTemplate Pawn;
	ASSERT_TRUE(Profile->GetProfileTemplate(UCollisionProfile::Pawn_ProfileName, Pawn));
	EXPECT_EQ(Pawn.ResponseToChannels.GetResponse(ECC_Visibility), ECR_Ignore);
	EXPECT_EQ(Pawn.ResponseToChannels.GetResponse(ECC_GameTraceChannel2), ECR_Ignore);
	EXPECT_EQ(Pawn.ResponseToChannels.GetResponse(ECC_GameTraceChannel3), ECR_Block);

	ECollisionChannel Channel = ECC_MAX;
	FCollisionResponseParams Responses;
	ASSERT_TRUE(UCollisionProfile::GetChannelAndResponseParams(FName(TEXT("Ragdoll")), Channel, Responses));
	EXPECT_EQ(Channel, ECC_PhysicsBody);
	EXPECT_EQ(Responses.CollisionResponse, Ragdoll.ResponseToChannels);
	EXPECT_FALSE(UCollisionProfile::GetChannelAndResponseParams(FName(TEXT("NoSuchProfile")), Channel, Responses));
}

TEST_F(CollisionProfileTest, QueryEnumsCountObjectTypesAndTraceTypesApart)
{
	const UCollisionProfile* Profile = UCollisionProfile::Get();
	struct FCase
	{
		ECollisionChannel Channel;
		bool bTrace;
		int32 Index;
	};
	// Object types: WorldStatic, WorldDynamic, Pawn, PhysicsBody, Vehicle, Destructible, then the
	// game's object channels; trace types: Visibility, Camera, then the game's trace channels.
	const FCase Cases[] = {
		{ECC_WorldStatic, false, 0},
		{ECC_Pawn, false, 2},
		{ECC_PhysicsBody, false, 3},
		{ECC_GameTraceChannel8, false, 6},
		{ECC_GameTraceChannel12, false, 8},
		{ECC_Visibility, true, 0},
		{ECC_Camera, true, 1},
		{ECC_GameTraceChannel3, true, 4},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Channel));
		EXPECT_EQ(Profile->ConvertToCollisionChannel(Case.bTrace, Case.Index), Case.Channel);
		if (Case.bTrace)
		{
			EXPECT_EQ(int32(Profile->ConvertToTraceType(Case.Channel)), Case.Index);
			EXPECT_EQ(Profile->ConvertToObjectType(Case.Channel), ObjectTypeQuery_MAX);
			EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(ETraceTypeQuery(Case.Index)), Case.Channel);
		}
		else
		{
			EXPECT_EQ(int32(Profile->ConvertToObjectType(Case.Channel)), Case.Index);
			EXPECT_EQ(Profile->ConvertToTraceType(Case.Channel), TraceTypeQuery_MAX);
			EXPECT_EQ(UEngineTypes::ConvertToObjectType(Case.Channel), EObjectTypeQuery(Case.Index));
		}
	}
	EXPECT_EQ(Profile->ConvertToCollisionChannel(true, 31), ECC_MAX);
}

TEST_F(CollisionProfileTest, BadLinesAreReportedAndSkipped)
{
	using namespace CollisionProfileTestsPrivate;
	const FString Ini = LoadTempIni(TEXT("BadLines.ini"), TEXT(
		"[/Script/Engine.CollisionProfile]\n"
		"+DefaultChannelResponses=(Channel=ECC_GameTraceChannel3,DefaultResponse=ECR_Overlap,bTraceType=True,Name=\"WeaponTrace\")\n"
		"+DefaultChannelResponses=(Channel=ECC_GameTraceChannel4,DefaultResponse=ECR_Block,bTraceType=True)\n"
		"+DefaultChannelResponses=(Channel=ECC_Pawn,DefaultResponse=ECR_Block,Name=\"NotAGameSlot\")\n"
		"+DefaultChannelResponses=(Channel=ECC_GameTraceChannel3,DefaultResponse=ECR_Block,Name=\"Twice\")\n"
		"+DefaultChannelResponses=(Channel=ECC_GameTraceChannel5,DefaultResponse=ECR_Sometimes,Name=\"BadResponse\")\n"
		"+DefaultChannelResponses=(Channel=ECC_GameTraceChannel6,Name=\"Pawn\")\n"
		"+Profiles=(Name=\"Sticky\",CollisionEnabled=QueryOnly,ObjectTypeName=\"WorldDynamic\",CustomResponses=((Channel=\"WeaponTrace\",Response=ECR_Block),(Channel=\"Pawn\",Response=ECR_Ignore)))\n"
		"+Profiles=(Name=\"UnknownChannel\",ObjectTypeName=\"WorldDynamic\",CustomResponses=((Channel=\"Nowhere\",Response=ECR_Block)))\n"
		"+Profiles=(Name=\"NoObjectType\",CollisionEnabled=QueryOnly)\n"
		"+Profiles=(Name=\"Custom\",ObjectTypeName=\"WorldDynamic\")\n"
		"+Profiles=(Name=\"Unbalanced\",ObjectTypeName=\"WorldDynamic\",CustomResponses=((Channel=\"Pawn\",Response=ECR_Ignore)\n"
		"+Profiles=(Name=\"BlockAll\",CollisionEnabled=QueryOnly,ObjectTypeName=\"WorldStatic\",CustomResponses=((Channel=\"Camera\",Response=ECR_Ignore)))\n"));

	FScopedLogCapture Log;
	UCollisionProfile* Profile = UCollisionProfile::Get();
	LoadProfilesFromIniOnly(Profile, Ini);

	// Five channel lines and four profile lines are bad; each says why.
	EXPECT_EQ(Log.Count(ELogVerbosity::Error), 9);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("no Name")));
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("ECC_GameTraceChannel1..18")));
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("already set up")));
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("unknown channel 'Nowhere'")));
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("reserved")));

	EXPECT_EQ(Profile->ReturnChannelNameFromContainerIndex(ECC_GameTraceChannel3), WeaponTrace);
	EXPECT_TRUE(Profile->ReturnChannelNameFromContainerIndex(ECC_GameTraceChannel4).IsNone());
	EXPECT_EQ(Profile->ReturnChannelNameFromContainerIndex(ECC_Pawn), FName(TEXT("Pawn")));

	FCollisionResponseTemplate Sticky;
	ASSERT_TRUE(Profile->GetProfileTemplate(FName(TEXT("Sticky")), Sticky));
	EXPECT_EQ(Sticky.ObjectType, ECC_WorldDynamic);
	EXPECT_EQ(Sticky.ResponseToChannels.GetResponse(ECC_GameTraceChannel3), ECR_Block);
	EXPECT_EQ(Sticky.ResponseToChannels.GetResponse(ECC_Pawn), ECR_Ignore);
	for (const TCHAR* Skipped : {TEXT("UnknownChannel"), TEXT("NoObjectType"), TEXT("Unbalanced")})
	{
		EXPECT_EQ(Profile->FindProfile(FName(Skipped)), nullptr) << Skipped;
	}
	EXPECT_EQ(Profile->FindProfile(FName(TEXT("Custom"))), nullptr);

	// A profile with a stock name replaces the stock one; stock profiles see the new channel default.
	const FCollisionResponseTemplate* BlockAll = Profile->FindProfile(UCollisionProfile::BlockAll_ProfileName);
	ASSERT_NE(BlockAll, nullptr);
	EXPECT_EQ(BlockAll->CollisionEnabled, ECollisionEnabled::QueryOnly);
	EXPECT_EQ(BlockAll->ResponseToChannels.GetResponse(ECC_Camera), ECR_Ignore);
	const FCollisionResponseTemplate* Pawn = Profile->FindProfile(UCollisionProfile::Pawn_ProfileName);
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->ResponseToChannels.GetResponse(ECC_GameTraceChannel3), ECR_Overlap);
	// The game's profiles are gone with the project ini.
	EXPECT_EQ(Profile->FindProfile(FName(TEXT("AIFaintCapsule"))), nullptr);
}

// A layered ini as the project's engine ini is: a bad line of the Default layer is reported with
// that file and line, not with the saved layer the ini goes by; a bad saved line with its own.
TEST_F(CollisionProfileTest, BadLinesNameTheLayerFileAndLineTheyCameFrom)
{
	const FScopedLayeredIni Ini(TEXT("Engine"),
		TEXT("; the game's channels and profiles\n"
			 "[/Script/Engine.CollisionProfile]\n"
			 "+DefaultChannelResponses=(Channel=ECC_GameTraceChannel3,DefaultResponse=ECR_Overlap,bTraceType=True,Name=\"WeaponTrace\")\n"
			 "+DefaultChannelResponses=(Channel=ECC_Pawn,DefaultResponse=ECR_Block,Name=\"NotAGameSlot\")\n"
			 "+Profiles=(Name=\"Sticky\",CollisionEnabled=QueryOnly,ObjectTypeName=\"WorldDynamic\")\n"
			 "+Profiles=(Name=\"UnknownChannel\",ObjectTypeName=\"WorldDynamic\",CustomResponses=((Channel=\"Nowhere\",Response=ECR_Block)))\n"),
		TEXT("[/Script/Engine.CollisionProfile]\n"
			 "+Profiles=(Name=\"SavedBad\",CollisionEnabled=QueryOnly)\n"));
	ASSERT_TRUE(Ini.IsValid());

	FScopedLogCapture Log;
	UCollisionProfile* Profile = UCollisionProfile::Get();
	Profile->LoadProfileConfig(true, Ini.GetName());

	EXPECT_EQ(Log.Count(ELogVerbosity::Error), 3);
	const FString Expected[] = {
		Ini.GetDefaultPath() + TEXT("(4): DefaultChannelResponses line skipped"),
		Ini.GetDefaultPath() + TEXT("(6): Profiles line skipped"),
		Ini.GetSavedPath() + TEXT("(2): Profiles line skipped"),
	};
	for (const FString& Line : Expected)
	{
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, *Line)) << *Line;
	}
	EXPECT_FALSE(Log.Contains(ELogVerbosity::Error, *(Ini.GetName() + TEXT(": "))));
	EXPECT_NE(Profile->FindProfile(FName(TEXT("Sticky"))), nullptr) << "the good lines load";
}

TEST_F(CollisionProfileTest, AResponseEntryWithoutAResponseBlocks)
{
	// As the engine's stock "Spectator" profile is written: (Channel="WorldStatic") means Block.
	// The Interaction channel ignores by default, so only a Block taken from the entry shows here.
	using namespace CollisionProfileTestsPrivate;
	const FString Ini = LoadTempIni(TEXT("BareChannel.ini"), TEXT(
		"[/Script/Engine.CollisionProfile]\n"
		"+DefaultChannelResponses=(Channel=ECC_GameTraceChannel1,DefaultResponse=ECR_Ignore,bTraceType=True,bStaticObject=False,Name=\"Interaction\")\n"
		"+Profiles=(Name=\"Spectator\",CollisionEnabled=QueryOnly,bCanModify=False,ObjectTypeName=\"Pawn\",CustomResponses=((Channel=\"WorldStatic\"),(Channel=\"WorldDynamic\",Response=ECR_Ignore),(Channel=\"Interaction\")),HelpMessage=\"Pawn object that ignores all other actors except WorldStatic.\")\n"
		"+Profiles=(Name=\"BadResponse\",ObjectTypeName=\"WorldDynamic\",CustomResponses=((Channel=\"Pawn\",Response=ECR_Sometimes)))\n"
		"+Profiles=(Name=\"NoChannel\",ObjectTypeName=\"WorldDynamic\",CustomResponses=((Response=ECR_Ignore)))\n"));

	FScopedLogCapture Log;
	UCollisionProfile* Profile = UCollisionProfile::Get();
	LoadProfilesFromIniOnly(Profile, Ini);

	const FCollisionResponseTemplate* Spectator = Profile->FindProfile(FName(TEXT("Spectator")));
	ASSERT_NE(Spectator, nullptr);
	EXPECT_EQ(Spectator->ObjectType, ECC_Pawn);
	EXPECT_EQ(Spectator->CollisionEnabled, ECollisionEnabled::QueryOnly);
	EXPECT_EQ(Spectator->ResponseToChannels.GetResponse(ECC_WorldStatic), ECR_Block);
	EXPECT_EQ(Spectator->ResponseToChannels.GetResponse(ECC_WorldDynamic), ECR_Ignore);
	EXPECT_EQ(Spectator->ResponseToChannels.GetResponse(ECC_GameTraceChannel1), ECR_Block);

	// A response that is there but unreadable, or an entry without a channel, still drops its line.
	EXPECT_EQ(Log.Count(ELogVerbosity::Error), 2);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("bad response entry")));
	EXPECT_EQ(Profile->FindProfile(FName(TEXT("BadResponse"))), nullptr);
	EXPECT_EQ(Profile->FindProfile(FName(TEXT("NoChannel"))), nullptr);
}

TEST_F(CollisionProfileTest, ComponentsTakeProfilesAndCustomKeepsTheirOwnResponses)
{
	AActor* Actor = World->Spawn<AActor>();
	ASSERT_NE(Actor, nullptr);
	UBoxComponent* Box = NewObject<UBoxComponent>(Actor, FName(TEXT("Box")));
	Actor->SetRootComponent(Box);
	Box->RegisterComponent();

	Box->SetCollisionProfileName(FName(TEXT("AIFaintCapsule")));
	EXPECT_EQ(Box->GetCollisionProfileName(), FName(TEXT("AIFaintCapsule")));
	EXPECT_EQ(Box->GetCollisionObjectType(), ECC_Pawn);
	EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_GameTraceChannel3), ECR_Ignore);

	// A response set by hand makes the settings the component's own.
	Box->SetCollisionResponseToChannel(ECC_GameTraceChannel3, ECR_Block);
	EXPECT_EQ(Box->GetCollisionProfileName(), UCollisionProfile::CustomCollisionProfileName);
	const FCollisionResponseContainer Own = Box->GetCollisionResponseToChannels();
	Box->SetCollisionProfileName(UCollisionProfile::CustomCollisionProfileName);
	EXPECT_EQ(Box->GetCollisionResponseToChannels(), Own);
	EXPECT_EQ(Box->GetCollisionObjectType(), ECC_Pawn);

	// ReadConfig on a body: a known profile overwrites, an unknown one leaves it alone.
	FBodyInstance Body;
	ASSERT_TRUE(UCollisionProfile::Get()->ReadConfig(FName(TEXT("Ragdoll")), Body));
	EXPECT_EQ(Body.GetObjectType(), ECC_PhysicsBody);
	EXPECT_EQ(Body.GetResponseToChannel(ECC_Pawn), ECR_Ignore);
	EXPECT_FALSE(UCollisionProfile::Get()->ReadConfig(FName(TEXT("NoSuchProfile")), Body));
	EXPECT_EQ(Body.GetCollisionProfileName(), FName(TEXT("Ragdoll")));
}
