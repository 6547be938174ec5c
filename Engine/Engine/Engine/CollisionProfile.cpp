/*
 * Holds one table of collision channels and named profiles, built first from constants and then
 * overlaid with lines from the engine ini. Get hands out the class default object and triggers the
 * ini read once that ini is available. A load runs in a fixed order: stock table, game channels,
 * re-resolved stock profiles, config profiles, query mappings, because each step looks up names or
 * defaults set by the one before. Channel names go through one shared lookup, and a profile's full
 * response set is worked out when the table is built, so later queries just copy it.
 */
#include "Engine/CollisionProfile.h"

#include "Logging/LogMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/ConfigStructText.h"
#include "PhysicsEngine/BodyInstance.h"

#include <initializer_list>
#include <utility>

DEFINE_LOG_CATEGORY_STATIC(LogCollisionProfile, Log, All);

// Reserved name with no entry in the profile table: ReadConfig handles it before searching, and
// ParseProfileLine refuses a config profile that uses it.
const FName UCollisionProfile::CustomCollisionProfileName(TEXT("Custom"));
// This and the names below are matched against the profile table by value, so their text has to
// stay the same as the Name in StockProfiles or in config.
const FName UCollisionProfile::NoCollision_ProfileName(TEXT("NoCollision"));
const FName UCollisionProfile::BlockAll_ProfileName(TEXT("BlockAll"));
const FName UCollisionProfile::PhysicsActor_ProfileName(TEXT("PhysicsActor"));
const FName UCollisionProfile::BlockAllDynamic_ProfileName(TEXT("BlockAllDynamic"));
const FName UCollisionProfile::Pawn_ProfileName(TEXT("Pawn"));
const FName UCollisionProfile::Vehicle_ProfileName(TEXT("Vehicle"));
// No stock profile has this name, so looking it up succeeds only when the config defines a profile
// called "Projectile".
const FName UCollisionProfile::DefaultProjectile_ProfileName(TEXT("Projectile"));

namespace CollisionProfilePrivate
{
const TCHAR* const ConfigSection = TEXT("/Script/Engine.CollisionProfile");

// Field names of the response container, in channel order (ECC_ + name is the enum's name).
const TCHAR* const ContainerFieldNames[FCollisionResponseContainer::NumChannels] = {
	TEXT("WorldStatic"), TEXT("WorldDynamic"), TEXT("Pawn"), TEXT("Visibility"), TEXT("Camera"),
	TEXT("PhysicsBody"), TEXT("Vehicle"), TEXT("Destructible"),
	TEXT("EngineTraceChannel1"), TEXT("EngineTraceChannel2"), TEXT("EngineTraceChannel3"),
	TEXT("EngineTraceChannel4"), TEXT("EngineTraceChannel5"), TEXT("EngineTraceChannel6"),
	TEXT("GameTraceChannel1"), TEXT("GameTraceChannel2"), TEXT("GameTraceChannel3"),
	TEXT("GameTraceChannel4"), TEXT("GameTraceChannel5"), TEXT("GameTraceChannel6"),
	TEXT("GameTraceChannel7"), TEXT("GameTraceChannel8"), TEXT("GameTraceChannel9"),
	TEXT("GameTraceChannel10"), TEXT("GameTraceChannel11"), TEXT("GameTraceChannel12"),
	TEXT("GameTraceChannel13"), TEXT("GameTraceChannel14"), TEXT("GameTraceChannel15"),
	TEXT("GameTraceChannel16"), TEXT("GameTraceChannel17"), TEXT("GameTraceChannel18"),
};

// The first eight entries of ContainerFieldNames, WorldStatic to Destructible. These get a display
// name without config; the engine and game trace channels after them start unnamed.
constexpr int32 NumStockChannels = 8;

using FResponseList = std::initializer_list<std::pair<ECollisionChannel, ECollisionResponse>>;

// Source row for one built-in profile. BuildStockTable turns it into a FCollisionResponseTemplate
// by writing StockChannelsResponse to the stock channels and then the entries of Responses on top.
struct FStockProfile
{
	const TCHAR* Name;
	ECollisionEnabled::Type CollisionEnabled;
	ECollisionChannel ObjectType;
	// Applied to the eight stock channels first (ECR_MAX: leave them at their defaults).
	ECollisionResponse StockChannelsResponse;
	// Exceptions added after the blanket response, so they win for their channel. "Spectator"
	// ignores all eight stock channels, then its WorldStatic entry puts that one back to Block.
	FResponseList Responses;
	const TCHAR* HelpMessage;
};

// The engine's own profiles; a config profile of the same name replaces one.
const FStockProfile StockProfiles[] = {
	{TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore, {}, TEXT("No collision.")},
	{TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_MAX, {}, TEXT("WorldStatic object that blocks all actors by default.")},
	{TEXT("OverlapAll"), ECollisionEnabled::QueryOnly, ECC_WorldStatic, ECR_Overlap, {}, TEXT("WorldStatic object that overlaps all actors by default.")},
	{TEXT("BlockAllDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_MAX, {}, TEXT("WorldDynamic object that blocks all actors by default.")},
	{TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, {}, TEXT("WorldDynamic object that overlaps all actors by default.")},
	{TEXT("IgnoreOnlyPawn"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_MAX, {{ECC_Pawn, ECR_Ignore}, {ECC_Vehicle, ECR_Ignore}}, TEXT("WorldDynamic object that ignores Pawn and Vehicle.")},
	{TEXT("OverlapOnlyPawn"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_MAX, {{ECC_Pawn, ECR_Overlap}, {ECC_Vehicle, ECR_Overlap}, {ECC_Camera, ECR_Ignore}}, TEXT("WorldDynamic object that overlaps Pawn and Vehicle.")},
	{TEXT("Pawn"), ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_MAX, {{ECC_Visibility, ECR_Ignore}}, TEXT("Pawn object.")},
	{TEXT("Spectator"), ECollisionEnabled::QueryOnly, ECC_Pawn, ECR_Ignore, {{ECC_WorldStatic, ECR_Block}}, TEXT("Pawn object that ignores everything but WorldStatic.")},
	{TEXT("CharacterMesh"), ECollisionEnabled::QueryOnly, ECC_Pawn, ECR_MAX, {{ECC_Pawn, ECR_Ignore}, {ECC_Vehicle, ECR_Ignore}, {ECC_Visibility, ECR_Ignore}}, TEXT("Pawn object used for character meshes.")},
	{TEXT("PhysicsActor"), ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_MAX, {}, TEXT("Simulating actors.")},
	{TEXT("Destructible"), ECollisionEnabled::QueryAndPhysics, ECC_Destructible, ECR_MAX, {}, TEXT("Destructible actors.")},
	{TEXT("InvisibleWall"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_MAX, {{ECC_Visibility, ECR_Ignore}}, TEXT("WorldStatic object that is invisible.")},
	{TEXT("InvisibleWallDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_MAX, {{ECC_Visibility, ECR_Ignore}}, TEXT("WorldDynamic object that is invisible.")},
	{TEXT("Trigger"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, {{ECC_Visibility, ECR_Ignore}}, TEXT("WorldDynamic object used for trigger volumes.")},
	{TEXT("Ragdoll"), ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_MAX, {{ECC_Pawn, ECR_Ignore}, {ECC_Visibility, ECR_Ignore}}, TEXT("Simulating skeletal mesh component.")},
	{TEXT("Vehicle"), ECollisionEnabled::QueryAndPhysics, ECC_Vehicle, ECR_MAX, {}, TEXT("Vehicle object.")},
	{TEXT("UI"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, {{ECC_Visibility, ECR_Block}}, TEXT("WorldDynamic object for interactive widgets.")},
};

// The stock channels that trace types are made of; the rest of the stock ones are object types.
bool IsStockTraceChannel(int32 Index)
{
	// Visibility and Camera are channels 3 and 4; the other six stock channels become object types
	// in the query mappings.
	return Index == ECC_Visibility || Index == ECC_Camera;
}

// Accepts the enum spelling and the short one in either case, so "ECR_Overlap" and "overlap" give
// the same result. Returns false and leaves OutResponse alone for other text.
bool ParseResponse(const FString& Text, ECollisionResponse& OutResponse)
{
	static const std::pair<const TCHAR*, ECollisionResponse> Names[] = {
		{TEXT("ECR_Ignore"), ECR_Ignore}, {TEXT("ECR_Overlap"), ECR_Overlap}, {TEXT("ECR_Block"), ECR_Block},
		{TEXT("Ignore"), ECR_Ignore}, {TEXT("Overlap"), ECR_Overlap}, {TEXT("Block"), ECR_Block},
	};
	for (const auto& Entry : Names)
	{
		if (Text.Equals(Entry.first, ESearchCase::IgnoreCase))
		{
			OutResponse = Entry.second;
			return true;
		}
	}
	return false;
}

// Text is taken by value because the optional "ECollisionEnabled::" prefix is cut off it before
// the comparison. OutEnabled is written only on a match.
bool ParseCollisionEnabled(FString Text, ECollisionEnabled::Type& OutEnabled)
{
	const FString Prefix(TEXT("ECollisionEnabled::"));
	if (Text.StartsWith(Prefix))
	{
		Text = Text.RightChop(Prefix.Len());
	}
	static const std::pair<const TCHAR*, ECollisionEnabled::Type> Names[] = {
		{TEXT("NoCollision"), ECollisionEnabled::NoCollision}, {TEXT("QueryOnly"), ECollisionEnabled::QueryOnly},
		{TEXT("PhysicsOnly"), ECollisionEnabled::PhysicsOnly}, {TEXT("QueryAndPhysics"), ECollisionEnabled::QueryAndPhysics},
		{TEXT("ProbeOnly"), ECollisionEnabled::ProbeOnly}, {TEXT("QueryAndProbe"), ECollisionEnabled::QueryAndProbe},
	};
	for (const auto& Entry : Names)
	{
		if (Text.Equals(Entry.first, ESearchCase::IgnoreCase))
		{
			OutEnabled = Entry.second;
			return true;
		}
	}
	return false;
}

// Takes True, False, 1 or 0. Other text, including an empty value, returns false with OutValue
// unchanged, so the caller can report it as a bad value.
bool ParseBool(const FString& Text, bool& OutValue)
{
	if (Text.Equals(TEXT("True"), ESearchCase::IgnoreCase) || Text == TEXT("1"))
	{
		OutValue = true;
		return true;
	}
	if (Text.Equals(TEXT("False"), ESearchCase::IgnoreCase) || Text == TEXT("0"))
	{
		OutValue = false;
		return true;
	}
	return false;
}

// "ECC_GameTraceChannel3" (or without the prefix) to its channel.
bool ParseChannelEnum(FString Text, ECollisionChannel& OutChannel)
{
	if (Text.StartsWith(TEXT("ECC_")))
	{
		Text = Text.RightChop(4);
	}
	// The position in ContainerFieldNames is the channel number, which is why that array must keep
	// channel order. "ECC_GameTraceChannel3" loses its prefix and matches entry 16, after 8 stock
	// channels, 6 engine ones and 2 game ones.
	for (int32 Index = 0; Index < FCollisionResponseContainer::NumChannels; ++Index)
	{
		if (Text.Equals(ContainerFieldNames[Index], ESearchCase::IgnoreCase))
		{
			OutChannel = ECollisionChannel(Index);
			return true;
		}
	}
	return false;
}
}

// Fills the stock table at construction, so lookups made before the ini is loaded already find the
// built-in profiles.
UCollisionProfile::UCollisionProfile()
{
	BuildStockTable();
}

UCollisionProfile* UCollisionProfile::Get()
{
	// The class default object serves as the single shared instance. While the engine ini is
	// absent, each call tests for it again; after a load the flag stops further reads.
	UCollisionProfile* Profile = GetMutableDefault<UCollisionProfile>();
	// Components may ask before the engine ini is loaded; read it as soon as it is there.
	if (!Profile->bLoadedFromConfig && GConfig && GConfig->Find(GEngineIni))
	{
		Profile->LoadProfileConfig();
	}
	return Profile;
}

// The channel names, default responses and profiles the engine has without any config.
void UCollisionProfile::BuildStockTable()
{
	using namespace CollisionProfilePrivate;
	// A reload starts from nothing: profiles and channel setups are emptied here, and the loop
	// below overwrites every channel's name and trace flag, so game channels from an earlier load
	// do not linger.
	Profiles.Reset();
	DefaultChannelResponses.Reset();
	DefaultResponses = FCollisionResponseContainer(ECR_Block);
	for (int32 Index = 0; Index < ECC_MAX; ++Index)
	{
		// None marks a channel as unnamed. RebuildQueryMappings leaves such channels out, and
		// ReturnContainerIndexFromChannelName finds them only by their container field name.
		ChannelDisplayNames[Index] = Index < NumStockChannels ? FName(ContainerFieldNames[Index]) : FName();
		bChannelIsTrace[Index] = IsStockTraceChannel(Index);
	}
	for (const FStockProfile& Stock : StockProfiles)
	{
		FCollisionResponseTemplate Profile;
		Profile.Name = FName(Stock.Name);
		Profile.CollisionEnabled = Stock.CollisionEnabled;
		Profile.ObjectType = Stock.ObjectType;
		Profile.ObjectTypeName = ChannelDisplayNames[Stock.ObjectType];
		Profile.HelpMessage = Stock.HelpMessage;
		// ECR_MAX means no blanket response, so the profile keeps the channel defaults. Otherwise
		// only the eight stock channels are set; game channels still follow their own default even
		// in "NoCollision" or "OverlapAll".
		if (Stock.StockChannelsResponse != ECR_MAX)
		{
			for (int32 Index = 0; Index < NumStockChannels; ++Index)
			{
				Profile.CustomResponses.Add(FResponseChannel(ChannelDisplayNames[Index], Stock.StockChannelsResponse));
			}
		}
		for (const auto& Response : Stock.Responses)
		{
			Profile.CustomResponses.Add(FResponseChannel(ChannelDisplayNames[Response.first], Response.second));
		}
		FString Error;
		// The result is not checked because the responses added above use only stock channel
		// names, which were all assigned earlier in this function.
		ResolveProfile(Profile, Error);
		Profiles.Add(Profile);
	}
	RebuildQueryMappings();
}

// Reads the game's channels first (profiles name them), then its profiles.
void UCollisionProfile::LoadProfileConfig(bool bForceInit, const FString& IniFilename)
{
	// Makes repeated calls cheap and keeps the table stable. Pass bForceInit to read the ini again
	// or to load from another file after the first load.
	if (bLoadedFromConfig && !bForceInit)
	{
		return;
	}
	const FString Filename = IniFilename.IsEmpty() ? GEngineIni : IniFilename;
	// Returns before the table is touched, so the current channels and profiles stay in use and
	// bLoadedFromConfig keeps its value. If nothing was loaded before, Get can still load later.
	if (!GConfig || !GConfig->Find(Filename))
	{
		UE_LOG(LogCollisionProfile, Warning, TEXT("Collision profiles: ini '%s' is not loaded; only the engine's profiles are known."), *Filename);
		return;
	}
	BuildStockTable();
	// Set before the lines are parsed, so an ini with no such section or with bad lines still
	// counts as loaded and Get does not parse it again on each call.
	bLoadedFromConfig = true;

	TArray<FString> Lines;
	GConfig->GetArray(CollisionProfilePrivate::ConfigSection, TEXT("DefaultChannelResponses"), Lines, Filename);
	for (int32 Index = 0; Index < Lines.Num(); ++Index)
	{
		const FString& Line = Lines[Index];
		FCustomChannelSetup Setup;
		FString Error;
		// Setup is local, so whatever a failing line had already filled in is dropped and only
		// complete setups reach the table.
		if (!ParseChannelLine(Line, Setup, Error))
		{
			// Named by the file and line it was read from (the Default layer's, not the saved one).
			UE_LOG(LogCollisionProfile, Error, TEXT("%s: DefaultChannelResponses line skipped (%s): %s"),
				*GConfig->GetValueOrigin(CollisionProfilePrivate::ConfigSection, TEXT("DefaultChannelResponses"), Filename, Index), *Error, *Line);
			continue;
		}
		DefaultChannelResponses.Add(Setup);
		// Stored before the next line is parsed, because ParseChannelLine checks new names and
		// channels against what is already registered.
		ChannelDisplayNames[Setup.Channel] = Setup.Name;
		bChannelIsTrace[Setup.Channel] = Setup.bTraceType;
		DefaultResponses.SetResponse(Setup.Channel, Setup.DefaultResponse);
	}

	// Stock profiles pick up the game channels' default responses.
	for (FCollisionResponseTemplate& Profile : Profiles)
	{
		FString Error;
		// The stock profiles were resolved while every default was still Block. If a game channel
		// now defaults to Overlap, "Ragdoll", which does not mention it, changes from Block to
		// Overlap there.
		ResolveProfile(Profile, Error);
	}

	GConfig->GetArray(CollisionProfilePrivate::ConfigSection, TEXT("Profiles"), Lines, Filename);
	for (int32 Index = 0; Index < Lines.Num(); ++Index)
	{
		const FString& Line = Lines[Index];
		FCollisionResponseTemplate Profile;
		FString Error;
		// Parsing covers the line's syntax and resolving checks its channel names; the second runs
		// only if the first succeeds, and both report through Error. A failing line leaves a
		// profile of the same name as it was.
		if (!ParseProfileLine(Line, Profile, Error) || !ResolveProfile(Profile, Error))
		{
			UE_LOG(LogCollisionProfile, Error, TEXT("%s: Profiles line skipped (%s): %s"),
				*GConfig->GetValueOrigin(CollisionProfilePrivate::ConfigSection, TEXT("Profiles"), Filename, Index), *Error, *Line);
			continue;
		}
		AddOrReplaceProfile(Profile);
	}
	// BuildStockTable already made these mappings, but without the game channels. They must be
	// rebuilt now that names and trace flags have been added.
	RebuildQueryMappings();
}

// Turns one config line into a channel setup and checks it against the channels registered so far.
// On failure OutError says why, and OutSetup may be partly filled, so the caller must discard it.
bool UCollisionProfile::ParseChannelLine(const FString& Line, FCustomChannelSetup& OutSetup, FString& OutError) const
{
	using namespace CollisionProfilePrivate;
	TArray<FConfigStructField> Fields;
	if (!FConfigStructText::SplitFields(Line, Fields))
	{
		OutError = TEXT("not a (Field=Value,...) list");
		return false;
	}
	bool bHasChannel = false;
	for (const FConfigStructField& Field : Fields)
	{
		bool bOk = true;
		if (Field.Name.Equals(TEXT("Channel"), ESearchCase::IgnoreCase))
		{
			// Parsed into a plain enum first, since the setup stores a TEnumAsByte that cannot
			// bind to the parser's reference parameter. The same pattern is used for the responses
			// and CollisionEnabled below.
			ECollisionChannel Channel = ECC_WorldStatic;
			// Only the 18 game slots can be configured. "ECC_Pawn" parses as a channel but fails
			// the range test, so config cannot rename a stock channel or change its default.
			bOk = ParseChannelEnum(Field.Value, Channel) && Channel >= ECC_GameTraceChannel1 && Channel <= ECC_GameTraceChannel18;
			OutSetup.Channel = Channel;
			bHasChannel = bOk;
			if (!bOk)
			{
				OutError = FString::Printf(TEXT("Channel '%s' is not one of ECC_GameTraceChannel1..18"), *Field.Value);
				return false;
			}
		}
		else if (Field.Name.Equals(TEXT("DefaultResponse"), ESearchCase::IgnoreCase))
		{
			ECollisionResponse Response = ECR_Block;
			bOk = ParseResponse(Field.Value, Response);
			OutSetup.DefaultResponse = Response;
		}
		else if (Field.Name.Equals(TEXT("bTraceType"), ESearchCase::IgnoreCase))
		{
			bOk = ParseBool(Field.Value, OutSetup.bTraceType);
		}
		else if (Field.Name.Equals(TEXT("bStaticObject"), ESearchCase::IgnoreCase))
		{
			bOk = ParseBool(Field.Value, OutSetup.bStaticObject);
		}
		else if (Field.Name.Equals(TEXT("Name"), ESearchCase::IgnoreCase))
		{
			OutSetup.Name = FName(*Field.Value.TrimStartAndEnd());
		}
		else
		{
			OutError = FString::Printf(TEXT("unknown field '%s'"), *Field.Name);
			return false;
		}
		// Catches bad DefaultResponse and boolean values; the Channel branch has already returned
		// with its own message.
		if (!bOk)
		{
			OutError = FString::Printf(TEXT("bad value '%s' for %s"), *Field.Value, *Field.Name);
			return false;
		}
	}
	if (!bHasChannel)
	{
		OutError = TEXT("no Channel");
		return false;
	}
	if (OutSetup.Name.IsNone())
	{
		OutError = TEXT("no Name");
		return false;
	}
	for (const FCustomChannelSetup& Existing : DefaultChannelResponses)
	{
		if (Existing.Channel == OutSetup.Channel)
		{
			OutError = FString::Printf(TEXT("channel already set up as '%s'"), *Existing.Name.ToString());
			return false;
		}
	}
	// The lookup covers stock names, earlier game channels and the container field names, so
	// "Pawn" and "GameTraceChannel3" are both refused. This keeps each display name pointing at a
	// single channel.
	if (ReturnContainerIndexFromChannelName(OutSetup.Name) != INDEX_NONE)
	{
		OutError = FString::Printf(TEXT("name '%s' is taken"), *OutSetup.Name.ToString());
		return false;
	}
	return true;
}

// Reads one profile line without working out its full responses; ResolveProfile must follow before
// the profile is usable. Name and an object type are required, while the other fields fall back to
// the template's defaults.
bool UCollisionProfile::ParseProfileLine(const FString& Line, FCollisionResponseTemplate& OutProfile, FString& OutError) const
{
	using namespace CollisionProfilePrivate;
	TArray<FConfigStructField> Fields;
	if (!FConfigStructText::SplitFields(Line, Fields))
	{
		OutError = TEXT("not a (Field=Value,...) list");
		return false;
	}
	bool bHasObjectType = false;
	for (const FConfigStructField& Field : Fields)
	{
		if (Field.Name.Equals(TEXT("Name"), ESearchCase::IgnoreCase))
		{
			OutProfile.Name = FName(*Field.Value.TrimStartAndEnd());
		}
		else if (Field.Name.Equals(TEXT("CollisionEnabled"), ESearchCase::IgnoreCase))
		{
			ECollisionEnabled::Type Enabled = ECollisionEnabled::QueryAndPhysics;
			if (!ParseCollisionEnabled(Field.Value, Enabled))
			{
				OutError = FString::Printf(TEXT("bad CollisionEnabled '%s'"), *Field.Value);
				return false;
			}
			OutProfile.CollisionEnabled = Enabled;
		}
		else if (Field.Name.Equals(TEXT("ObjectTypeName"), ESearchCase::IgnoreCase) || Field.Name.Equals(TEXT("ObjectType"), ESearchCase::IgnoreCase))
		{
			ECollisionChannel Channel = ECC_WorldStatic;
			// Tries display names first, then enum spelling. "WeaponTrace", "GameTraceChannel1"
			// and "ECC_GameTraceChannel1" can therefore all name the same channel once it is
			// configured.
			if (!FindChannelByName(FName(*Field.Value), Channel) && !ParseChannelEnum(Field.Value, Channel))
			{
				OutError = FString::Printf(TEXT("unknown object type '%s'"), *Field.Value);
				return false;
			}
			OutProfile.ObjectType = Channel;
			bHasObjectType = true;
		}
		else if (Field.Name.Equals(TEXT("CustomResponses"), ESearchCase::IgnoreCase))
		{
			TArray<FString> Elements;
			if (!FConfigStructText::SplitElements(Field.Value, Elements))
			{
				OutError = TEXT("CustomResponses is not a list");
				return false;
			}
			for (const FString& Element : Elements)
			{
				// A channel named without a response takes the default, Block, as the stock
				// "Spectator" profile writes it: (Channel="WorldStatic").
				TArray<FConfigStructField> ResponseFields;
				FResponseChannel Response;
				// Stays false if the entry cannot be split into fields or its channel is empty, so
				// both cases end in the same error below.
				bool bHasChannel = false;
				bool bResponseValid = true;
				if (FConfigStructText::SplitFields(Element, ResponseFields))
				{
					for (const FConfigStructField& ResponseField : ResponseFields)
					{
						if (ResponseField.Name.Equals(TEXT("Channel"), ESearchCase::IgnoreCase))
						{
							Response.Channel = FName(*ResponseField.Value);
							bHasChannel = !Response.Channel.IsNone();
						}
						else if (ResponseField.Name.Equals(TEXT("Response"), ESearchCase::IgnoreCase))
						{
							ECollisionResponse Value = ECR_Block;
							bResponseValid = ParseResponse(ResponseField.Value, Value);
							Response.Response = Value;
						}
					}
				}
				if (!bHasChannel || !bResponseValid)
				{
					OutError = FString::Printf(TEXT("bad response entry '%s'"), *Element);
					return false;
				}
				// The channel name is not looked up here; ResolveProfile rejects unknown ones.
				// Entries keep their order, which decides the winner when a channel is listed
				// twice.
				OutProfile.CustomResponses.Add(Response);
			}
		}
		else if (Field.Name.Equals(TEXT("HelpMessage"), ESearchCase::IgnoreCase))
		{
			OutProfile.HelpMessage = Field.Value;
		}
		else if (!Field.Name.Equals(TEXT("bCanModify"), ESearchCase::IgnoreCase))
		{
			OutError = FString::Printf(TEXT("unknown field '%s'"), *Field.Name);
			return false;
		}
	}
	if (OutProfile.Name.IsNone())
	{
		OutError = TEXT("no Name");
		return false;
	}
	if (OutProfile.Name == CustomCollisionProfileName)
	{
		OutError = TEXT("'Custom' is reserved for a component's own settings");
		return false;
	}
	if (!bHasObjectType)
	{
		OutError = TEXT("no ObjectTypeName");
		return false;
	}
	return true;
}

// Fills ResponseToChannels from the channels' defaults and the profile's own responses.
bool UCollisionProfile::ResolveProfile(FCollisionResponseTemplate& Profile, FString& OutError) const
{
	// Works on a copy of the defaults and stores it only after all names resolve, so a failure
	// leaves the profile's ResponseToChannels unchanged. Starting from the defaults each time also
	// makes it correct to resolve a profile again after they change.
	FCollisionResponseContainer Responses = DefaultResponses;
	for (const FResponseChannel& Response : Profile.CustomResponses)
	{
		ECollisionChannel Channel = ECC_WorldStatic;
		if (!FindChannelByName(Response.Channel, Channel))
		{
			OutError = FString::Printf(TEXT("unknown channel '%s'"), *Response.Channel.ToString());
			return false;
		}
		// Applied in list order, so a later entry for the same channel overrides an earlier one.
		Responses.SetResponse(Channel, Response.Response);
	}
	Profile.ResponseToChannels = Responses;
	Profile.ObjectTypeName = ChannelDisplayNames[Profile.ObjectType];
	return true;
}

// Replaces in place, so an overridden stock profile keeps its index and names stay unique. When
// config repeats a name, the last good line wins.
void UCollisionProfile::AddOrReplaceProfile(const FCollisionResponseTemplate& Profile)
{
	for (FCollisionResponseTemplate& Existing : Profiles)
	{
		if (Existing.Name == Profile.Name)
		{
			Existing = Profile;
			return;
		}
	}
	Profiles.Add(Profile);
}

// Query enums count object types and trace types separately, each in channel order.
void UCollisionProfile::RebuildQueryMappings()
{
	// With only stock channels, the object types are WorldStatic, WorldDynamic, Pawn, PhysicsBody,
	// Vehicle and Destructible, so PhysicsBody is channel 5 but object type 3. A trace channel
	// added by the game follows Visibility and Camera as trace type 2.
	ObjectTypeMapping.Reset();
	TraceTypeMapping.Reset();
	for (int32 Index = 0; Index < FCollisionResponseContainer::NumChannels; ++Index)
	{
		if (ChannelDisplayNames[Index].IsNone())
		{
			continue;
		}
		(bChannelIsTrace[Index] ? TraceTypeMapping : ObjectTypeMapping).Add(ECollisionChannel(Index));
	}
}

// The returned pointer refers to an element of Profiles and is no longer valid once the table is
// rebuilt. Use GetProfileTemplate for a copy that outlives a reload.
const FCollisionResponseTemplate* UCollisionProfile::FindProfile(FName ProfileName) const
{
	for (const FCollisionResponseTemplate& Profile : Profiles)
	{
		if (Profile.Name == ProfileName)
		{
			return &Profile;
		}
	}
	return nullptr;
}

bool UCollisionProfile::GetProfileTemplate(FName ProfileName, FCollisionResponseTemplate& ProfileData) const
{
	if (const FCollisionResponseTemplate* Profile = FindProfile(ProfileName))
	{
		ProfileData = *Profile;
		return true;
	}
	return false;
}

const FCollisionResponseTemplate* UCollisionProfile::GetProfileByIndex(int32 Index) const
{
	return Profiles.IsValidIndex(Index) ? &Profiles[Index] : nullptr;
}

void UCollisionProfile::GetProfileNames(TArray<FName>& OutNames) const
{
	OutNames.Reset();
	for (const FCollisionResponseTemplate& Profile : Profiles)
	{
		OutNames.Add(Profile.Name);
	}
}

bool UCollisionProfile::ReadConfig(FName ProfileName, FBodyInstance& BodyInstance) const
{
	// Only the name is written, leaving the body's own collision settings in place. This has to
	// come before the search, which would find no profile called "Custom" and report failure.
	if (ProfileName == CustomCollisionProfileName)
	{
		BodyInstance.CollisionProfileName = CustomCollisionProfileName;
		return true;
	}
	const FCollisionResponseTemplate* Profile = FindProfile(ProfileName);
	if (!Profile)
	{
		return false;
	}
	BodyInstance.CollisionProfileName = Profile->Name;
	BodyInstance.CollisionEnabled = Profile->CollisionEnabled;
	BodyInstance.ObjectType = Profile->ObjectType;
	BodyInstance.CollisionResponses = Profile->ResponseToChannels;
	return true;
}

bool UCollisionProfile::GetChannelAndResponseParams(FName ProfileName, ECollisionChannel& CollisionChannel, FCollisionResponseParams& ResponseParams)
{
	// Being static, it goes through Get, so the first query may trigger the config load. Both
	// output parameters are left alone when the profile is unknown.
	const FCollisionResponseTemplate* Profile = Get()->FindProfile(ProfileName);
	if (!Profile)
	{
		return false;
	}
	CollisionChannel = Profile->ObjectType;
	ResponseParams.CollisionResponse = Profile->ResponseToChannels;
	return true;
}

FName UCollisionProfile::ReturnChannelNameFromContainerIndex(int32 ContainerIndex) const
{
	return ContainerIndex >= 0 && ContainerIndex < ECC_MAX ? ChannelDisplayNames[ContainerIndex] : FName();
}

int32 UCollisionProfile::ReturnContainerIndexFromChannelName(FName DisplayName) const
{
	// Unnamed channels hold None, so without this test a None name would match the first of them,
	// channel 8 in the stock table, and pass for a real channel.
	if (DisplayName.IsNone())
	{
		return INDEX_NONE;
	}
	// Display names are searched before field names. If GameTraceChannel1 is set up as
	// "WeaponTrace", the first loop finds "WeaponTrace" at 14 and the second still finds
	// "GameTraceChannel1" at 14.
	for (int32 Index = 0; Index < FCollisionResponseContainer::NumChannels; ++Index)
	{
		if (ChannelDisplayNames[Index] == DisplayName)
		{
			return Index;
		}
	}
	// The container's own field names always work ("GameTraceChannel3").
	for (int32 Index = 0; Index < FCollisionResponseContainer::NumChannels; ++Index)
	{
		if (DisplayName == FName(CollisionProfilePrivate::ContainerFieldNames[Index]))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool UCollisionProfile::FindChannelByName(FName DisplayName, ECollisionChannel& OutChannel) const
{
	const int32 Index = ReturnContainerIndexFromChannelName(DisplayName);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	OutChannel = ECollisionChannel(Index);
	return true;
}

bool UCollisionProfile::IsTraceChannel(ECollisionChannel Channel) const
{
	// The range test comes first because ECC_MAX is what ConvertToCollisionChannel returns for a
	// bad index, and it would read past the end of the array.
	return Channel >= 0 && Channel < ECC_MAX && bChannelIsTrace[Channel];
}

ECollisionResponse UCollisionProfile::GetChannelDefaultResponse(ECollisionChannel Channel) const
{
	return DefaultResponses.GetResponse(Channel);
}

// Inverse of the two conversions below. An index outside the mapping, negative ones included,
// gives ECC_MAX, so callers should check for it before using the channel.
ECollisionChannel UCollisionProfile::ConvertToCollisionChannel(bool bTraceType, int32 Index) const
{
	const TArray<ECollisionChannel>& Mapping = bTraceType ? TraceTypeMapping : ObjectTypeMapping;
	return Mapping.IsValidIndex(Index) ? Mapping[Index] : ECC_MAX;
}

EObjectTypeQuery UCollisionProfile::ConvertToObjectType(ECollisionChannel CollisionChannel) const
{
	// The position in the mapping is the query enum's value. Configuring another game channel can
	// shift the positions of later ones, so these values hold only for the current table.
	const int32 Index = ObjectTypeMapping.IndexOfByKey(CollisionChannel);
	return Index == INDEX_NONE ? ObjectTypeQuery_MAX : EObjectTypeQuery(Index);
}

ETraceTypeQuery UCollisionProfile::ConvertToTraceType(ECollisionChannel CollisionChannel) const
{
	const int32 Index = TraceTypeMapping.IndexOfByKey(CollisionChannel);
	return Index == INDEX_NONE ? TraceTypeQuery_MAX : ETraceTypeQuery(Index);
}
