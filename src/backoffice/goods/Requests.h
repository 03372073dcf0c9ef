#pragma once

#include "backoffice/groups/GroupSave.h"
#include "core/records/Goods.h"
#include "core/request/Request.h"

namespace goods {

/// The terms on which an item is sold one way: by delivery order, or in the store.
struct Offer {
    QString status = "1";
    QString price = "0";
    QString discountPrice = "0";
    QString period; ///< The discount's first and last day, "yyyymmdd" each; empty for no discount.
    QString hours;  ///< Its daily start and end, "hhmm" each.
    QString dayLimit = "0";
    QString orderLimit = "0";
};

Offer deliveryOffer(const TGOODS_LIST& goods);
Offer storeOffer(const TGOODS_LIST& goods);

/// Names an item. The number is empty for one that is not saved yet.
struct GoodsKey {
    QString storeCode;
    QString goodsNo;
};

struct BasicInfo {
    QString name;
    QString status = "1";
    Offer offer;
    QString memo;
};

struct ExtraInfo {
    Offer offer;
    QString barcode;
    QString goodsClass;
    QString subclass;
    bool stockKept = false;
    qint64 stock = 0;
    bool taxed = true;
};

struct Option {
    QString number; ///< Empty for one that is not saved yet.
    QString group;  ///< "1" to "4"
    QString status;
    QString name;
    QString price;
};

struct AddOnChoice {
    QString goodsNo;
    bool offered = false;
};

Request goodsDetailRequest(const QString& storeCode, const QString& goodsNo);

/// The reply's value is the number of a new item.
Request basicInfoRequest(const GoodsKey& goods, const BasicInfo& info);
Request extraInfoRequest(const GoodsKey& goods, const ExtraInfo& info);
Request optionsRequest(const GoodsKey& goods, const std::vector<Option>& options);
Request addOnsRequest(const GoodsKey& goods, const std::vector<AddOnChoice>& choices);
Request recountRequest(const QString& goodsNo, int kind);

Request groupRequest(const QString& storeCode, const groups::GroupRecord& group);
QString newGroupNumber(const Reply& reply);
inline const QString GroupGoodsRequestId = "CS05_06_V02";
Params groupGoodsRecord(const QString& storeCode, const QString& groupNo, const groups::MemberRecord& member);
Request goodsOrderRequest(const QString& storeCode, const QStringList& goodsNumbers);

/// One entry of an ordering app that stands for an item.
struct Match {
    QString sequence; ///< Empty until the server knows the match.
    QString name;
};

enum class MatchField { Sequence = 0, GoodsNo = 2, App = 3, Name = 4 };

Request matchesRequest(const QString& branchCode, const QString& storeCode);

/// Adds a match without a sequence, removes one without a name and changes any other. Apps count from 1.
Request matchRequest(const GoodsKey& goods, int app, const Match& match);

enum class UploadPhase { Before, After };

/// Before an upload this removes all of the store's options and add-ons.
Request optionUploadRequest(const QString& storeCode, UploadPhase phase);
Request uploadedAddOnRequest(const GoodsKey& goods, const QString& addOnNo, int sequence);
Request uploadedOptionRequest(const GoodsKey& goods, const Option& option, int sequence);

} // namespace goods
