/*
 * Gives group requests a deep copy: the payload sits in a TUniquePtr, so both copy operations
 * clone it through CopyPayload.
 */
#include "AI/AIGroupRequest.h"

FAIGroupRequest::FAIGroupRequest(const FAIGroupRequest& Other)
	: Sender(Other.Sender)
	, Recipient(Other.Recipient)
	, Type(Other.Type)
	, Payload(CopyPayload(Other.Payload.Get()))
{
}

FAIGroupRequest& FAIGroupRequest::operator=(const FAIGroupRequest& Other)
{
	if (this != &Other)
	{
		Sender = Other.Sender;
		Recipient = Other.Recipient;
		Type = Other.Type;
		Payload = CopyPayload(Other.Payload.Get());
	}
	return *this;
}

TUniquePtr<FAIGroupMessage> FAIGroupRequest::CopyPayload(const FAIGroupMessage* Message)
{
	if (!Message)
	{
		return nullptr;
	}
	// Type selects the class to clone, so FreeSector may only stand on a real
	// FAIGroupMessageSector; other types yield no payload.
	switch (Message->Type)
	{
	case EAIGroupMessageType::AnyTarget:
		return MakeUnique<FAIGroupMessage>(*Message);
	case EAIGroupMessageType::FreeSector:
		return MakeUnique<FAIGroupMessageSector>(static_cast<const FAIGroupMessageSector&>(*Message));
	default:
		return nullptr;
	}
}
