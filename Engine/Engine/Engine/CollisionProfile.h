#pragma once

// UCollisionProfile: the project's collision channels (the stock ones plus the game's channels
// named in config) and the named collision profiles components pick with SetCollisionProfileName.
// Read from [/Script/Engine.CollisionProfile] of the engine ini:
//   +DefaultChannelResponses=(Channel=ECC_GameTraceChannel1,DefaultResponse=ECR_Block,bTraceType=True,bStaticObject=False,Name="WeaponTrace")
//   +Profiles=(Name="Ragdoll",CollisionEnabled=QueryAndPhysics,ObjectTypeName="PhysicsBody",CustomResponses=((Channel="Pawn",Response=ECR_Ignore)),HelpMessage="...")
// A profile starts from every channel's default response and then applies its own responses; a
// profile of the same name as a stock one replaces it.

#include "CoreMinimal.h"
#include "CollisionQueryParams.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "CollisionProfile.generated.h"

struct FBodyInstance;

// One channel's response inside a profile line: the channel by its display name.
USTRUCT()
struct FResponseChannel
{
	GENERATED_BODY()

	UPROPERTY()
	FName Channel;

	UPROPERTY()
	TEnumAsByte<ECollisionResponse> Response = ECR_Block;

	FResponseChannel() = default;
	FResponseChannel(FName InChannel, ECollisionResponse InResponse) : Channel(InChannel), Response(InResponse) {}
};

// The settings a profile gives a body.
USTRUCT()
struct FCollisionResponseTemplate
{
	GENERATED_BODY()

	UPROPERTY()
	FName Name;

	UPROPERTY()
	TEnumAsByte<ECollisionEnabled::Type> CollisionEnabled = ECollisionEnabled::QueryAndPhysics;

	UPROPERTY()
	TEnumAsByte<ECollisionChannel> ObjectType = ECC_WorldStatic;

	// Display name of ObjectType.
	UPROPERTY()
	FName ObjectTypeName;

	// Responses as the profile line listed them (on top of the channels' defaults).
	UPROPERTY()
	TArray<FResponseChannel> CustomResponses;

	UPROPERTY()
	FString HelpMessage;

	// The full responses, every channel resolved.
	UPROPERTY()
	FCollisionResponseContainer ResponseToChannels;

	bool IsEqual(ECollisionEnabled::Type InCollisionEnabled, ECollisionChannel InObjectType, const FCollisionResponseContainer& InResponseToChannels) const
	{
		return CollisionEnabled == InCollisionEnabled && ObjectType == InObjectType && ResponseToChannels == InResponseToChannels;
	}
};

// A game channel: which engine channel slot, its name, its default response and whether it is a
// trace channel (else an object type).
USTRUCT()
struct FCustomChannelSetup
{
	GENERATED_BODY()

	UPROPERTY()
	TEnumAsByte<ECollisionChannel> Channel = ECC_GameTraceChannel1;

	UPROPERTY()
	TEnumAsByte<ECollisionResponse> DefaultResponse = ECR_Block;

	UPROPERTY()
	bool bTraceType = false;

	UPROPERTY()
	bool bStaticObject = false;

	UPROPERTY()
	FName Name;
};

// A profile line as written in config.
USTRUCT()
struct FCustomProfile
{
	GENERATED_BODY()

	UPROPERTY()
	FName Name;

	UPROPERTY()
	TArray<FResponseChannel> CustomResponses;
};

UCLASS()
class UCollisionProfile : public UObject
{
	GENERATED_BODY()

public:
	UCollisionProfile();

	// The project's table, loaded from the engine ini on first use (stock profiles only while no
	// config is loaded yet).
	static UCollisionProfile* Get();

	// Rebuilds the channels and profiles: stock ones, then the section of IniFilename (default:
	// the engine ini). Bad lines are logged and skipped. Every later lookup sees the new table.
	void LoadProfileConfig(bool bForceInit = false, const FString& IniFilename = FString());

	// ---- Profiles ----

	bool GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& ProfileData) const;
	const FCollisionResponseTemplate* FindProfile(FName ProfileName) const;
	int32 GetNumOfProfiles() const { return Profiles.Num(); }
	const FCollisionResponseTemplate* GetProfileByIndex(int32 Index) const;
	void GetProfileNames(TArray<FName>& OutNames) const;
	// Writes the profile's collision setting, object type and responses into the body (the profile
	// name too); false, body untouched, for an unknown profile. "Custom" keeps the body's own.
	bool ReadConfig(FName ProfileName, FBodyInstance& BodyInstance) const;

	// The object type and responses a query by profile runs with; false for an unknown profile.
	static bool GetChannelAndResponseParams(FName ProfileName, ECollisionChannel& CollisionChannel, FCollisionResponseParams& ResponseParams);

	// ---- Channels ----

	// Display name of a channel (index into the response container); None for an unnamed game channel.
	FName ReturnChannelNameFromContainerIndex(int32 ContainerIndex) const;
	// The channel of a display name (stock or game name, also the container field name such as
	// "GameTraceChannel3"); INDEX_NONE when unknown.
	int32 ReturnContainerIndexFromChannelName(FName DisplayName) const;
	bool FindChannelByName(FName DisplayName, ECollisionChannel& OutChannel) const;
	bool IsTraceChannel(ECollisionChannel Channel) const;
	// The response a profile gets for the channel unless it says otherwise.
	ECollisionResponse GetChannelDefaultResponse(ECollisionChannel Channel) const;
	const TArray<FCustomChannelSetup>& GetCustomChannels() const { return DefaultChannelResponses; }
	// Every channel's default response (stock channels block).
	const FCollisionResponseContainer& GetDefaultResponseContainer() const { return DefaultResponses; }

	// Index-th trace type (bTraceType) or object type in the order the query enums count them.
	ECollisionChannel ConvertToCollisionChannel(bool bTraceType, int32 Index) const;
	// ObjectTypeQuery_MAX / TraceTypeQuery_MAX when the channel is not of that kind.
	EObjectTypeQuery ConvertToObjectType(ECollisionChannel CollisionChannel) const;
	ETraceTypeQuery ConvertToTraceType(ECollisionChannel CollisionChannel) const;

	static const FName CustomCollisionProfileName;
	static const FName NoCollision_ProfileName;
	static const FName BlockAll_ProfileName;
	static const FName PhysicsActor_ProfileName;
	static const FName BlockAllDynamic_ProfileName;
	static const FName Pawn_ProfileName;
	static const FName Vehicle_ProfileName;
	static const FName DefaultProjectile_ProfileName;

private:
	void BuildStockTable();
	void RebuildQueryMappings();
	bool ParseChannelLine(const FString& Line, FCustomChannelSetup& OutSetup, FString& OutError) const;
	bool ParseProfileLine(const FString& Line, FCollisionResponseTemplate& OutProfile, FString& OutError) const;
	bool ResolveProfile(FCollisionResponseTemplate& Profile, FString& OutError) const;
	void AddOrReplaceProfile(const FCollisionResponseTemplate& Profile);

	TArray<FCollisionResponseTemplate> Profiles;
	TArray<FCustomChannelSetup> DefaultChannelResponses;
	// Display name per channel (None: unnamed).
	FName ChannelDisplayNames[ECC_MAX];
	bool bChannelIsTrace[ECC_MAX] = {};
	FCollisionResponseContainer DefaultResponses;
	TArray<ECollisionChannel> ObjectTypeMapping;
	TArray<ECollisionChannel> TraceTypeMapping;
	bool bLoadedFromConfig = false;
};
